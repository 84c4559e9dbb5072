# Hardening, as Debian builds its own programs: stack protector, checked string and memory
# functions where optimised, relocations read-only once the program is loaded. Every Linux build
# with GCC or Clang gets it (the presets, the package, ./demo), so that the tests run the
# library as the package ships it. The Windows program (MinGW-w64) is built without it.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  foreach(cible facturation_lib facturation)
    target_compile_options(${cible} PRIVATE -fstack-protector-strong)
    target_compile_definitions(${cible} PRIVATE
      $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
  endforeach()
  target_link_options(facturation PRIVATE LINKER:-z,relro LINKER:-z,now)
endif()
