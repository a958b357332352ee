# What keeps the build short: make test builds the whole tree twice from an empty cache on CI.

# lld links in a fraction of the time of the default linker, above all the sanitizer build's executables
# with their debug information; the default linker stays where lld is missing.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld KV_HAVE_LLD)
if(KV_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# Precompiled headers (kv_precompile below) under ccache: a compile that uses one is cached only with
# these sloppinesses, and clang's header must not carry the time it was written.
if(CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros
                                  ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# The standard headers most files parse, and the given ones (GoogleTest's, Qt's), precompiled once for a
# target. Our own headers stay out, so that a change to one rebuilds only the files that include it.
function(kv_precompile target)
  target_precompile_headers(${target} PRIVATE <algorithm> <array> <cstdint> <filesystem> <functional> <map>
                                              <memory> <optional> <set> <string> <string_view> <utility>
                                              <vector> ${ARGN})
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  endif()
  # With the standard headers precompiled, optimising g++ 12 reports impossible bounds inside
  # std::string's own copies (known false positives of its -Wstringop-overflow, -Wstringop-overread and
  # -Warray-bounds); the sanitizer build checks real bounds.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds)
  endif()
endfunction()

# Every library of this folder and the folders below it with more than two files gets the standard
# headers precompiled (kv_precompile); a header precompiled for one or two files costs more than it saves.
# Only with clang: g++ writes a precompiled header of some 90 MB in about the time its optimised compiles
# of a library's files save by reading it (measured on the whole tree), so there it gains nothing.
function(kv_precompile_libraries)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    return()
  endif()
  cmake_parse_arguments(KV "" "DIRECTORY" "" ${ARGN})
  if(NOT KV_DIRECTORY)
    set(KV_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  get_property(targets DIRECTORY ${KV_DIRECTORY} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(sources ${target} SOURCES)
    list(LENGTH sources count)
    if(type STREQUAL "STATIC_LIBRARY" AND count GREATER 2)
      kv_precompile(${target})
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${KV_DIRECTORY} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    kv_precompile_libraries(DIRECTORY ${subdirectory})
  endforeach()
endfunction()

# In an optimised build a test file's own code compiles at -O1: it sets cases up and compares results,
# while a test's time lies in the code under test, which keeps the build's optimisation, and in Mesa.
# Full optimisation of GoogleTest's assertions in some 300 test files took most of the g++ build's time.
function(kv_light_optimisation target)
  if(CMAKE_BUILD_TYPE STREQUAL "Release" OR CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo")
    target_compile_options(${target} PRIVATE -O1)
  endif()
endfunction()
