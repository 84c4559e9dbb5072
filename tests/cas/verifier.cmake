# Runs a program on one golden case folder and compares everything it leaves, byte for byte.
# CTest gives the time limit, the environment and the verdict; this script seeds the work folder,
# runs the program once and compares.
#
#   cmake -DCAS=<case folder> -DPROGRAMME=<program> -DTRAVAIL=<work folder>
#         [-DLANCEUR=<command words>] [-DCRLF=ON] -P verifier.cmake
#
# The case folder (tests/cas/<case>/):
#   but.txt         what the case is for, one line (not used here)
#   clavier.txt     standard input (absent: empty)
#   arguments.txt   the program's arguments, one a line (absent: none)
#   ecran.txt       expected standard output
#   erreurs.txt     expected standard error (absent: empty)
#   statut.txt      expected exit status (absent: 0)
#   attendu/        expected files of the work folder after the run
#   linux-seulement marker read by the caller (the case is not run for the Windows program)
#   windows-seulement marker read by the caller (the case is run for the Windows program only)
#   anything else   an input, copied into the work folder; it must be left unchanged
#
# TRAVAIL is emptied, then holds dossier/ (where the program runs), ecran.txt and erreurs.txt
# (what it wrote), left there for a look after a failure. LANCEUR runs the program (wine).
# With CRLF, every line end of the standard output, the standard error and the files of attendu/
# must be CRLF, and is compared as LF; an expected text that has CRLF line ends of its own (CSV)
# is compared as LF too.

cmake_minimum_required(VERSION 3.25)

foreach(variable CAS PROGRAMME TRAVAIL)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "verifier.cmake: -D${variable}=... is missing")
  endif()
endforeach()

set(descriptions but.txt clavier.txt arguments.txt ecran.txt erreurs.txt statut.txt attendu
  linux-seulement windows-seulement)
set(dossier "${TRAVAIL}/dossier")
set(problemes "")

function(probleme texte)
  set(problemes "${problemes}  ${texte}\n" PARENT_SCOPE)
endfunction()

# The bytes of a file as lowercase hex pairs, each followed by a space: a pattern written on
# whole pairs ("0d 0a ") can then only match on byte boundaries.
function(octets fichier resultat)
  file(READ "${fichier}" hex HEX)
  string(REGEX REPLACE "(..)" "\\1 " hex "${hex}")
  set(${resultat} "${hex}" PARENT_SCOPE)
endfunction()

# Bytes (in the form above) as a quoted, readable text: printable ASCII as it is, the rest
# escaped.
function(lisible hex resultat)
  string(REPLACE " " ";" liste "${hex}")
  set(texte "")
  foreach(octet IN LISTS liste)
    if(octet STREQUAL "")
      continue()
    endif()
    math(EXPR code "0x${octet}")
    if(octet STREQUAL "0a")
      string(APPEND texte "\\n")
    elseif(octet STREQUAL "0d")
      string(APPEND texte "\\r")
    elseif(octet STREQUAL "0c")
      string(APPEND texte "\\f")
    elseif(octet STREQUAL "09")
      string(APPEND texte "\\t")
    elseif(octet STREQUAL "5c")
      string(APPEND texte "\\\\")
    elseif(code GREATER_EQUAL 32 AND code LESS 127)
      string(ASCII ${code} caractere)
      string(APPEND texte "${caractere}")
    else()
      string(APPEND texte "\\x${octet}")
    endif()
  endforeach()
  set(${resultat} "\"${texte}\"" PARENT_SCOPE)
endfunction()

# The line (its end included) that holds the byte at `position` (an offset in the hex form).
function(ligne hex position resultat)
  string(SUBSTRING "${hex}" 0 ${position} avant)
  string(FIND "${avant}" "0a " debut REVERSE)
  if(debut LESS 0)
    set(debut 0)
  else()
    math(EXPR debut "${debut} + 3")
  endif()
  string(SUBSTRING "${hex}" ${debut} -1 apres)
  string(FIND "${apres}" "0a " fin)
  if(fin GREATER_EQUAL 0)
    math(EXPR fin "${fin} + 3")
  endif()
  string(SUBSTRING "${apres}" 0 ${fin} texte)
  if(texte STREQUAL "")
    set(${resultat} "(end of text)" PARENT_SCOPE)
  else()
    lisible("${texte}" texte)
    set(${resultat} "${texte}" PARENT_SCOPE)
  endif()
endfunction()

# Compares two byte strings (hex form); on a difference, says where and shows the two lines.
function(comparer nom attendu obtenu)
  if(attendu STREQUAL obtenu)
    return()
  endif()
  # Longest common prefix of whole bytes, by halving.
  string(LENGTH "${attendu}" la)
  string(LENGTH "${obtenu}" lo)
  set(bas 0)
  if(la LESS lo)
    set(haut ${la})
  else()
    set(haut ${lo})
  endif()
  math(EXPR haut "${haut} / 3")
  while(bas LESS haut)
    math(EXPR milieu "(${bas} + ${haut} + 1) / 2")
    math(EXPR n "${milieu} * 3")
    string(SUBSTRING "${attendu}" 0 ${n} a)
    string(SUBSTRING "${obtenu}" 0 ${n} o)
    if(a STREQUAL o)
      set(bas ${milieu})
    else()
      math(EXPR haut "${milieu} - 1")
    endif()
  endwhile()
  math(EXPR position "${bas} * 3")
  string(SUBSTRING "${attendu}" 0 ${position} avant)
  string(REGEX MATCHALL "0a " fins "${avant}")
  list(LENGTH fins numero)
  math(EXPR numero "${numero} + 1")
  math(EXPR la "${la} / 3")
  math(EXPR lo "${lo} / 3")
  ligne("${attendu}" ${position} ligneAttendue)
  ligne("${obtenu}" ${position} ligneObtenue)
  probleme("${nom}: differs at byte ${bas} (line ${numero}); expected ${la} bytes, got ${lo}\n\
    expected: ${ligneAttendue}\n    obtained: ${ligneObtenue}")
  set(problemes "${problemes}" PARENT_SCOPE)
endfunction()

# What the program wrote, as compared: under CRLF, every LF must follow a CR, and CRLF becomes LF.
function(produit nom hex resultat)
  if(CRLF)
    # A byte before the text, so that a LF at the start has something before it too.
    if("00 ${hex}" MATCHES "([1-9a-f].|0[0-9a-ce-f]) 0a ")
      probleme("${nom}: a line end is a lone LF, not CRLF")
      set(problemes "${problemes}" PARENT_SCOPE)
    endif()
    string(REPLACE "0d 0a " "0a " hex "${hex}")
  endif()
  set(${resultat} "${hex}" PARENT_SCOPE)
endfunction()

# Every entry below a folder: the list of their relative paths in <prefix>, and the kind of each
# ("lien <target>", "dossier" or "fichier") in the variable named by genre(<prefix> <path>).
# Links are not followed.
function(genre prefixe nom resultat)
  string(MD5 cle "${nom}")
  set(${resultat} "${prefixe}_${cle}" PARENT_SCOPE)
endfunction()

function(releve racine prefixe)
  file(GLOB_RECURSE entrees LIST_DIRECTORIES true RELATIVE "${racine}" "${racine}/*")
  list(SORT entrees)
  foreach(entree IN LISTS entrees)
    if(IS_SYMLINK "${racine}/${entree}")
      file(READ_SYMLINK "${racine}/${entree}" cible)
      set(genre "lien ${cible}")
    elseif(IS_DIRECTORY "${racine}/${entree}")
      set(genre dossier)
    else()
      set(genre fichier)
    endif()
    genre(${prefixe} "${entree}" variable)
    set(${variable} "${genre}" PARENT_SCOPE)
  endforeach()
  set(${prefixe} "${entrees}" PARENT_SCOPE)
endfunction()

# ---------------------------------------------------------------------------------------------
# Seeding

file(REMOVE_RECURSE "${TRAVAIL}")
file(MAKE_DIRECTORY "${dossier}")
file(GLOB contenu LIST_DIRECTORIES true RELATIVE "${CAS}" "${CAS}/*")
foreach(nom IN LISTS contenu)
  if(NOT nom IN_LIST descriptions)
    # Links are copied as links.
    file(COPY "${CAS}/${nom}" DESTINATION "${dossier}")
  endif()
endforeach()
releve("${dossier}" entree)

set(clavier "${CAS}/clavier.txt")
if(NOT EXISTS "${clavier}")
  set(clavier "${TRAVAIL}/clavier-vide.txt")
  file(WRITE "${clavier}" "")
endif()

# The command, each word a bracket argument so that an empty argument or a semicolon in one
# reaches the program as it is written.
set(commande "")
foreach(mot IN LISTS LANCEUR)
  string(APPEND commande " [==[${mot}]==]")
endforeach()
string(APPEND commande " [==[${PROGRAMME}]==]")
if(EXISTS "${CAS}/arguments.txt")
  file(READ "${CAS}/arguments.txt" texte)
  while(NOT texte STREQUAL "")
    string(FIND "${texte}" "\n" fin)
    if(fin LESS 0)
      set(mot "${texte}")
      set(texte "")
    else()
      string(SUBSTRING "${texte}" 0 ${fin} mot)
      math(EXPR fin "${fin} + 1")
      string(SUBSTRING "${texte}" ${fin} -1 texte)
    endif()
    string(REGEX REPLACE "\r$" "" mot "${mot}")
    string(APPEND commande " [==[${mot}]==]")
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

set(statutAttendu 0)
if(EXISTS "${CAS}/statut.txt")
  file(READ "${CAS}/statut.txt" statutAttendu)
  string(STRIP "${statutAttendu}" statutAttendu)
endif()
if(NOT statut STREQUAL statutAttendu)
  probleme("exit status: expected ${statutAttendu}, got ${statut}")
endif()

foreach(flux ecran erreurs)
  set(texteAttendu "")
  if(EXISTS "${CAS}/${flux}.txt")
    octets("${CAS}/${flux}.txt" texteAttendu)
    if(CRLF)
      string(REPLACE "0d 0a " "0a " texteAttendu "${texteAttendu}")
    endif()
  elseif(flux STREQUAL "ecran")
    probleme("ecran.txt is missing from the case folder")
  endif()
  octets("${TRAVAIL}/${flux}.txt" texteObtenu)
  produit("${flux}.txt" "${texteObtenu}" texteObtenu)
  comparer("${flux}.txt" "${texteAttendu}" "${texteObtenu}")
endforeach()

# An entry of the work folder against what it should be: its kind, and a file's bytes (under
# CRLF, those of a file the program wrote are converted first).
function(comparerEntree nom genreObtenu genreAttendu reference converti)
  if(NOT genreObtenu STREQUAL genreAttendu)
    probleme("${nom}: expected a ${genreAttendu}, found a ${genreObtenu}")
  elseif(genreObtenu STREQUAL "fichier")
    octets("${reference}" texteAttendu)
    octets("${dossier}/${nom}" texteObtenu)
    if(converti)
      produit("${nom}" "${texteObtenu}" texteObtenu)
    endif()
    comparer("${nom} (${reference})" "${texteAttendu}" "${texteObtenu}")
  endif()
  set(problemes "${problemes}" PARENT_SCOPE)
endfunction()

releve("${CAS}/attendu" attendu)
releve("${dossier}" apres)
foreach(nom IN LISTS apres)
  genre(apres "${nom}" a)
  genre(attendu "${nom}" b)
  genre(entree "${nom}" e)
  if(DEFINED ${b})
    comparerEntree("${nom}" "${${a}}" "${${b}}" "${CAS}/attendu/${nom}" ON)
  elseif(DEFINED ${e})
    # An input, to be left as it was.
    comparerEntree("${nom}" "${${a}}" "${${e}}" "${CAS}/${nom}" OFF)
  else()
    probleme("${nom}: unexpected ${${a}} (not in attendu/)")
  endif()
endforeach()
foreach(nom IN LISTS entree attendu)
  genre(apres "${nom}" a)
  if(NOT DEFINED ${a})
    probleme("${nom}: missing after the run")
  endif()
endforeach()

if(NOT problemes STREQUAL "")
  message(FATAL_ERROR "${CAS}: failed\n${problemes}"
    "What the program wrote and left is in ${TRAVAIL}")
endif()
message(STATUS "passed")
