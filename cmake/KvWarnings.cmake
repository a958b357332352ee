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

# Coverage feedback for libFuzzer (KV_FUZZ): for the fuzz targets and the libraries they reach, and
# nowhere else, as every instrumented edge costs build time and each fuzz input a walk over its counter.
# The standard library's own functions are left out: their edges only repeat the caller's, and at -O0
# every one of them is full of the sanitizers' checks, whose compares would each call the fuzzer's
# compare hook. The list is copied under its checksum, so that a changed list recompiles what it covers.
function(kv_fuzz_coverage target)
  if(NOT KV_FUZZ)
    return()
  endif()
  set(list ${PROJECT_SOURCE_DIR}/cmake/fuzz_coverage_ignore.txt)
  file(SHA1 ${list} sum)
  string(SUBSTRING ${sum} 0 12 sum)
  set(copy ${PROJECT_BINARY_DIR}/fuzz_coverage_ignore-${sum}.txt)
  configure_file(${list} ${copy} COPYONLY)
  target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link -fsanitize-coverage-ignorelist=${copy})
endfunction()

# A library target of one source folder, with src/ as the include root. FUZZED: a fuzz target reaches it.
function(kv_library target)
  cmake_parse_arguments(KV "FUZZED" "" "SOURCES;DEPS" ${ARGN})
  add_library(${target} STATIC ${KV_SOURCES})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${KV_DEPS})
  kv_warnings(${target})
  if(KV_FUZZED)
    kv_fuzz_coverage(${target})
  endif()
endfunction()
