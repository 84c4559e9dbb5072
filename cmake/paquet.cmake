# Installation and packages: a .deb on Linux, a .zip on Windows, each holding the program, the
# README and the example day.
if(WIN32)
  # Everything side by side in the unpacked folder.
  set(dossier_programme .)
  set(dossier_documents .)
else()
  include(GNUInstallDirs)
  set(dossier_programme ${CMAKE_INSTALL_BINDIR})
  set(dossier_documents ${CMAKE_INSTALL_DOCDIR})
endif()

install(TARGETS facturation RUNTIME DESTINATION ${dossier_programme})
install(FILES README.md DESTINATION ${dossier_documents})
install(FILES exemples/vente06-03-12.txt DESTINATION ${dossier_documents}/exemples)

set(CPACK_PACKAGE_NAME facturation)
set(CPACK_PACKAGE_VENDOR facturation)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Invoices and daily summary of a small store's sales")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "From the date typed by the operator, facturation reads that day's sales file and prints one "
  "invoice per customer and the day's summary, in French, on the console and into the day's "
  "invoice file.")
set(CPACK_PACKAGE_CONTACT "facturation maintainers <maintainers@example.invalid>"
  CACHE STRING "Maintainer of the packages (name <email>)")
set(CPACK_STRIP_FILES ON)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION misc)
  # The C and C++ runtime versions come from the built program (dpkg-shlibdeps).
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()

include(CPack)
