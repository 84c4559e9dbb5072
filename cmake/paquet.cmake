# Installation and packages.
# - Linux, a .deb laid out as Debian lays out its own: the program, its manual page, and in
#   /usr/share/doc/facturation the user guide, the example day, the copyright and the changelog.
# - Windows, a .zip holding one folder that runs in place on a double-click: facturation.exe with
#   the example day beside it (a double-click runs the program in its own folder), the guide and
#   the licence, every text with CRLF line ends.
# - Windows, an installer of the same files (NSIS, cmake/NSIS.template.in): the program in
#   Program Files, the working folder Documents\Facturation with the example day, the Start menu.

# The store sets its own at configure time (-DFACTURATION_MAINTENEUR=...); until then, an address
# on a domain reserved for examples, which nobody owns.
set(FACTURATION_MAINTENEUR "facturation maintainers <facturation@example.org>"
  CACHE STRING "Maintainer of the packages and signer of the changelog (Name <address>)")

set(dossier_paquet ${PROJECT_BINARY_DIR}/paquet)

if(WIN32)
  install(TARGETS facturation RUNTIME DESTINATION .)
  set(exemple vente06-03-12.txt)
  configure_file(exemples/${exemple} ${dossier_paquet}/${exemple} @ONLY NEWLINE_STYLE CRLF)
  configure_file(doc/guide.txt ${dossier_paquet}/guide.txt @ONLY NEWLINE_STYLE CRLF)
  file(CONFIGURE OUTPUT ${dossier_paquet}/LICENSE.txt CONTENT "${FACTURATION_LICENCE}"
    @ONLY NEWLINE_STYLE CRLF)
  install(FILES ${dossier_paquet}/${exemple} ${dossier_paquet}/guide.txt
    ${dossier_paquet}/LICENSE.txt DESTINATION .)
else()
  include(GNUInstallDirs)
  find_program(FACTURATION_GZIP gzip REQUIRED)

  install(TARGETS facturation RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # The compiler's identification is of no use in the installed program (Debian strips it too).
  if(CMAKE_OBJCOPY)
    install(CODE "execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/facturation\"
      COMMAND_ERROR_IS_FATAL ANY)")
  endif()

  # gzip -9n: the smallest file, with neither name nor date inside, the same bytes on every build.
  set(compresses)
  function(compresser source nom)
    add_custom_command(OUTPUT ${dossier_paquet}/${nom}.gz
      COMMAND ${CMAKE_COMMAND} -E copy ${source} ${dossier_paquet}/${nom}
      COMMAND ${FACTURATION_GZIP} -9nf ${dossier_paquet}/${nom}
      DEPENDS ${source}
      VERBATIM)
    set(compresses ${compresses} ${dossier_paquet}/${nom}.gz PARENT_SCOPE)
  endfunction()

  # The manual page, installed whenever the tree has one.
  if(EXISTS ${PROJECT_SOURCE_DIR}/doc/facturation.1)
    compresser(${PROJECT_SOURCE_DIR}/doc/facturation.1 facturation.1)
    install(FILES ${dossier_paquet}/facturation.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()

  # Debian's changelog: its newest entry must be this version's.
  file(STRINGS cmake/changelog.in entree LIMIT_COUNT 1)
  if(NOT entree MATCHES "^facturation \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "cmake/changelog.in: the newest entry is not version ${PROJECT_VERSION}")
  endif()
  configure_file(cmake/changelog.in ${dossier_paquet}/changelog.source @ONLY)
  compresser(${dossier_paquet}/changelog.source changelog)

  compresser(${PROJECT_SOURCE_DIR}/doc/guide.txt guide.txt)
  add_custom_target(documents_paquet ALL DEPENDS ${compresses})

  # Debian's copyright file in its machine-readable form, from the licence's own text.
  string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" ligne "${FACTURATION_LICENCE}")
  set(titulaires "${CMAKE_MATCH_1}")
  string(REGEX REPLACE "^.*Copyright \\(c\\) [^\n]*\n+" "" texte "${FACTURATION_LICENCE}")
  string(STRIP "${texte}" texte)
  string(REPLACE "\n\n" "\n.\n" texte "${texte}")
  string(REPLACE "\n" "\n " texte "${texte}")
  file(CONFIGURE OUTPUT ${dossier_paquet}/copyright CONTENT
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: facturation
Upstream-Contact: @FACTURATION_MAINTENEUR@

Files: *
Copyright: @titulaires@
License: Expat
 @texte@
" @ONLY)

  install(FILES ${dossier_paquet}/copyright ${dossier_paquet}/changelog.gz
    ${dossier_paquet}/guide.txt.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(FILES exemples/vente06-03-12.txt DESTINATION ${CMAKE_INSTALL_DOCDIR}/exemples)
  install(FILES cmake/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
    RENAME facturation)
endif()

set(CPACK_PACKAGE_NAME facturation)
set(CPACK_PACKAGE_VENDOR facturation)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "invoices and daily summary of a small store's sales")
# Debian shows the lines as they are: each under 80 columns.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "At the end of a store's day, the operator types the date at the console;\n"
  "facturation reads that day's sales file (one record per customer and the\n"
  "articles bought), works out each customer's discounts and the two sales\n"
  "taxes, and prints one invoice per customer, then the day's summary: number\n"
  "of invoices, amounts before and after discounts, taxes, and the share of\n"
  "VIP, member and other customers. The invoices and the summary go to the\n"
  "console and into the day's invoice file. Messages and printouts are in\n"
  "French.")
set(CPACK_PACKAGE_CONTACT "${FACTURATION_MAINTENEUR}")
set(CPACK_STRIP_FILES ON)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  # Debian: nsis. Without it, the .zip alone.
  find_program(FACTURATION_MAKENSIS makensis)
  if(FACTURATION_MAKENSIS)
    list(APPEND CPACK_GENERATOR NSIS)
    set(CPACK_NSIS_EXECUTABLE ${FACTURATION_MAKENSIS})
    # The project's own script: a 64-bit installer, and what it does beyond copying files.
    set(CPACK_MODULE_PATH ${PROJECT_SOURCE_DIR}/cmake)
    set(CPACK_FACTURATION_EXEMPLE ${exemple})
  else()
    message(STATUS "makensis not found (Debian: nsis): the Windows installer is not made")
  endif()
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION misc)
  # The C and C++ runtime versions come from the built program (dpkg-shlibdeps).
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()

include(CPack)
