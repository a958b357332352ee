# Warning flags for our own targets: kv_warnings(<target>). KV_WERROR (the test build) makes them errors.
function(kv_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-missing-field-initializers)
  # GCC 12 reports impossible overlaps inside std::string's own copies at -O2 (a known false
  # positive of its -Wrestrict); the warning says nothing about our code there.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(KV_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# A library target of one source folder, with src/ as the include root.
function(kv_library target)
  cmake_parse_arguments(KV "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${target} STATIC ${KV_SOURCES})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${KV_DEPS})
  kv_warnings(${target})
endfunction()
