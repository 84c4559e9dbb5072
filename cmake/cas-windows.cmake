# The golden cases once more, for the Windows program run under Wine: tests cas-windows.<case>.
# Included by a host build given FACTURATION_EXE_WINDOWS; the runner (verifier) stays a host
# program and starts "wine facturation.exe" in each case's work folder.
find_program(FACTURATION_WINE NAMES wine REQUIRED)

# A private prefix, so that nothing depends on the user's ~/.wine. Its creation takes tens of
# seconds: it is done once, before the cases and outside their time limits. A console program
# needs neither .NET nor the HTML engine, which Wine would otherwise look for in a new prefix.
set(environnement_wine
  "WINEPREFIX=${PROJECT_BINARY_DIR}/wine"
  "WINEDEBUG=-all"
  "WINEDLLOVERRIDES=mscoree,mshtml=")

add_test(NAME cas-windows.prefixe-wine COMMAND ${FACTURATION_WINE} wineboot --init)
set_tests_properties(cas-windows.prefixe-wine PROPERTIES FIXTURES_SETUP wine TIMEOUT 600)

ajouter_cas_golden(cas-windows "${FACTURATION_EXE_WINDOWS}"
  --lanceur "${FACTURATION_WINE}" --crlf)
set_tests_properties(${AJOUTER_CAS_GOLDEN_TESTS} PROPERTIES FIXTURES_REQUIRED wine)
set_tests_properties(cas-windows.prefixe-wine ${AJOUTER_CAS_GOLDEN_TESTS} PROPERTIES
  ENVIRONMENT "${environnement_wine}")
