# Runs a program once on one golden case folder and compares everything it leaves, byte for byte.
# CTest gives the time limit, the environment and the verdict.
#
#   cmake -DCAS=<case folder> -DPROGRAMME=<program> -DTRAVAIL=<work folder>
#         [-DLANCEUR=<command words>] [-DCRLF=ON] -P lancer-cas.cmake
#
# A case folder (tests/cas/<case>/) holds only these:
#   but.txt          what the case is for, one line (for people)
#   clavier.txt      standard input (absent: empty)
#   arguments.txt    the program's arguments, one a line (absent: none)
#   entrees.txt      shared inputs, one a line, each a path from the project's root
#                    (exemples/vente06-03-12.txt), copied into the work folder under its own name
#   vente*           inputs, files or folders, copied into the work folder (a name that only
#   Facture*         starts like a sales or invoice file, such as vente06-03-12.txt.bak, too)
#   ecran.txt        expected standard output
#   erreurs.txt      expected standard error (absent: empty)
#   statut.txt       expected exit status (absent: 0)
#   attendu/         the files the run writes or rewrites in the work folder; every other input
#                    must be left as it was
#   linux-seulement  not run for the Windows program (tests/cas/CMakeLists.txt)
#   windows-seulement run for the Windows program only
# Any other name is refused: a misspelt one would otherwise be taken as an input.
#
# TRAVAIL is emptied, then holds dossier/ (where the program ran, as it left it), ecran.txt and
# erreurs.txt (what it wrote), and attendu/ (what was expected of the three), for a look after a
# failure. LANCEUR runs the program (wine). With CRLF, the program writes CRLF line ends: the
# expected text of ecran.txt, erreurs.txt and attendu/ is converted to CRLF before comparing (an
# expected text with CRLF line ends of its own, such as a CSV file, stays as it is).

cmake_minimum_required(VERSION 3.25)

foreach(variable CAS PROGRAMME TRAVAIL)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "lancer-cas.cmake: -D${variable}=... is missing")
  endif()
endforeach()

get_filename_component(CAS "${CAS}" ABSOLUTE)
get_filename_component(TRAVAIL "${TRAVAIL}" ABSOLUTE)
get_filename_component(racine "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
set(connus but.txt clavier.txt arguments.txt entrees.txt ecran.txt erreurs.txt statut.txt attendu
  linux-seulement windows-seulement)
set(dossier "${TRAVAIL}/dossier")
set(attendu "${TRAVAIL}/attendu")

file(GLOB contenu LIST_DIRECTORIES true RELATIVE "${CAS}" "${CAS}/*")
set(entrees)
foreach(nom IN LISTS contenu)
  if(nom MATCHES "^(vente|Facture)")
    list(APPEND entrees "${CAS}/${nom}")
  elseif(NOT nom IN_LIST connus)
    message(NOTICE "${CAS}/${nom}: not a name of the case format")
    message(FATAL_ERROR "${CAS}: refused")
  endif()
endforeach()
if(NOT EXISTS "${CAS}/ecran.txt")
  message(FATAL_ERROR "${CAS}: ecran.txt is missing")
endif()
if(EXISTS "${CAS}/entrees.txt")
  file(STRINGS "${CAS}/entrees.txt" partagees)
  foreach(chemin IN LISTS partagees)
    if(NOT EXISTS "${racine}/${chemin}")
      message(FATAL_ERROR "${CAS}/entrees.txt: ${chemin} is not in the project")
    endif()
    list(APPEND entrees "${racine}/${chemin}")
  endforeach()
endif()

# ---------------------------------------------------------------------------------------------
# Seeding: the work folder, and beside it what it must hold after the run.

file(REMOVE_RECURSE "${TRAVAIL}")
file(MAKE_DIRECTORY "${dossier}" "${attendu}/dossier")
foreach(entree IN LISTS entrees)
  file(COPY "${entree}" DESTINATION "${dossier}")
  file(COPY "${entree}" DESTINATION "${attendu}/dossier")
endforeach()

# What the program writes, as it must write it.
function(attendre source cible)
  if(CRLF)
    # file(READ) drops the carriage returns that a file already holds: a CRLF text stays CRLF.
    file(READ "${source}" texte)
    string(REPLACE "\n" "\r\n" texte "${texte}")
    file(WRITE "${cible}" "${texte}")
  else()
    file(COPY_FILE "${source}" "${cible}")
  endif()
endfunction()
attendre("${CAS}/ecran.txt" "${attendu}/ecran.txt")
if(EXISTS "${CAS}/erreurs.txt")
  attendre("${CAS}/erreurs.txt" "${attendu}/erreurs.txt")
else()
  file(WRITE "${attendu}/erreurs.txt" "")
endif()
file(GLOB_RECURSE ecrits RELATIVE "${CAS}/attendu" "${CAS}/attendu/*")
foreach(nom IN LISTS ecrits)
  get_filename_component(parent "${attendu}/dossier/${nom}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  attendre("${CAS}/attendu/${nom}" "${attendu}/dossier/${nom}")
endforeach()

set(clavier "${CAS}/clavier.txt")
if(NOT EXISTS "${clavier}")
  set(clavier "${TRAVAIL}/clavier-vide.txt")
  file(WRITE "${clavier}" "")
endif()

# The command, each word a bracket argument so that an empty argument or a semicolon in one
# reaches the program as it is written.
set(commande "")
foreach(mot IN LISTS LANCEUR ITEMS "${PROGRAMME}")
  string(APPEND commande " [==[${mot}]==]")
endforeach()
if(EXISTS "${CAS}/arguments.txt")
  # Line by line, not as a list, which would split a word at a semicolon.
  file(READ "${CAS}/arguments.txt" texte)
  while(NOT texte STREQUAL "")
    string(FIND "${texte}" "\n" fin)
    if(fin LESS 0)
      set(fin -1)
      set(reste "")
    else()
      math(EXPR suite "${fin} + 1")
      string(SUBSTRING "${texte}" ${suite} -1 reste)
    endif()
    string(SUBSTRING "${texte}" 0 ${fin} mot)
    string(APPEND commande " [==[${mot}]==]")
    set(texte "${reste}")
  endwhile()
endif()

# ---------------------------------------------------------------------------------------------
# The run. Its own time limit, under CTest's, kills the program itself: when CTest's limit kills
# this script, a program that hangs would be left running.

cmake_language(EVAL CODE "
execute_process(COMMAND ${commande}
  WORKING_DIRECTORY [==[${dossier}]==]
  INPUT_FILE [==[${clavier}]==]
  OUTPUT_FILE [==[${TRAVAIL}/ecran.txt]==]
  ERROR_FILE [==[${TRAVAIL}/erreurs.txt]==]
  TIMEOUT 45
  RESULT_VARIABLE statut)")

# ---------------------------------------------------------------------------------------------
# Comparisons

set(problemes "")
function(probleme texte)
  set(problemes "${problemes}${texte}\n" PARENT_SCOPE)
endfunction()

set(statutAttendu 0)
if(EXISTS "${CAS}/statut.txt")
  file(READ "${CAS}/statut.txt" statutAttendu)
  string(STRIP "${statutAttendu}" statutAttendu)
endif()
if(NOT statut STREQUAL statutAttendu)
  probleme("exit status: expected ${statutAttendu}, got ${statut}")
endif()

find_program(DIFF diff)
find_program(GIT git)

# Two files the same byte for byte (paths from TRAVAIL); otherwise their differing lines, as a
# unified diff. A carriage return does not show there: a difference of line ends alone is named.
function(comparer reference obtenu)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${reference}" "${obtenu}"
    WORKING_DIRECTORY "${TRAVAIL}" RESULT_VARIABLE different
    OUTPUT_VARIABLE message ERROR_VARIABLE message)
  if(NOT different)
    return()
  endif()
  if(DIFF)
    execute_process(COMMAND ${DIFF} -q --strip-trailing-cr "${reference}" "${obtenu}"
      WORKING_DIRECTORY "${TRAVAIL}" RESULT_VARIABLE different OUTPUT_QUIET)
    if(NOT different)
      set(message "only the line ends differ (LF where CRLF is expected, or the reverse)\n")
    else()
      execute_process(COMMAND ${DIFF} -u "${reference}" "${obtenu}"
        WORKING_DIRECTORY "${TRAVAIL}" OUTPUT_VARIABLE message)
    endif()
  elseif(GIT)
    execute_process(COMMAND ${GIT} diff --no-index --no-color -- "${reference}" "${obtenu}"
      WORKING_DIRECTORY "${TRAVAIL}" OUTPUT_VARIABLE message)
  endif()
  probleme("${obtenu} differs from ${reference}:\n${message}")
  set(problemes "${problemes}" PARENT_SCOPE)
endfunction()

comparer(attendu/ecran.txt ecran.txt)
comparer(attendu/erreurs.txt erreurs.txt)

file(GLOB_RECURSE laisses LIST_DIRECTORIES true RELATIVE "${dossier}" "${dossier}/*")
file(GLOB_RECURSE prevus LIST_DIRECTORIES true RELATIVE "${attendu}/dossier" "${attendu}/dossier/*")
foreach(nom IN LISTS laisses)
  if(NOT nom IN_LIST prevus)
    probleme("${nom}: left in the work folder, not expected")
  endif()
endforeach()
foreach(nom IN LISTS prevus)
  set(obtenu "${dossier}/${nom}")
  set(reference "${attendu}/dossier/${nom}")
  if(NOT EXISTS "${obtenu}")
    probleme("${nom}: missing after the run")
  elseif(IS_DIRECTORY "${reference}" AND NOT IS_DIRECTORY "${obtenu}")
    probleme("${nom}: a file where a folder is expected")
  elseif(IS_DIRECTORY "${obtenu}" AND NOT IS_DIRECTORY "${reference}")
    probleme("${nom}: a folder where a file is expected")
  elseif(NOT IS_DIRECTORY "${obtenu}")
    comparer("attendu/dossier/${nom}" "dossier/${nom}")
  endif()
endforeach()

# Printed as they are: a fatal error's text would be rewrapped.
if(NOT problemes STREQUAL "")
  message(NOTICE "${problemes}")
  message(FATAL_ERROR "${CAS}: failed. What the program wrote and left, and what was expected, "
    "are in ${TRAVAIL}")
endif()
message(STATUS "passed")
