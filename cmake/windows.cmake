# Tests of the Windows build (cross-compiled, run under Wine). The case runner is a host program:
# this same source tree is configured for the host in hote/, told where facturation.exe is, and
# only its runner is built; the test step then runs that build's cas-windows.* tests.
include(ExternalProject)

ExternalProject_Add(hote
  SOURCE_DIR "${PROJECT_SOURCE_DIR}"
  BINARY_DIR "${PROJECT_BINARY_DIR}/hote"
  CMAKE_ARGS
    -DCMAKE_BUILD_TYPE=RelWithDebInfo
    -DFACTURATION_BENCH=OFF
    "-DFACTURATION_EXE_WINDOWS=$<TARGET_FILE:facturation>"
  BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target verifier
  INSTALL_COMMAND ""
  # The runner's sources are not tracked here: let its own build decide what is out of date.
  BUILD_ALWAYS ON)

enable_testing()
add_test(NAME cas-windows
  COMMAND ${CMAKE_CTEST_COMMAND} --test-dir "${PROJECT_BINARY_DIR}/hote" -R "^cas-windows\\."
    --output-on-failure --no-tests=error -j 2)
set_tests_properties(cas-windows PROPERTIES TIMEOUT 1800)
