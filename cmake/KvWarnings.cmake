# Warning flags for our own targets: kv_warnings(<target>). KV_WERROR (the test build) makes them errors.
function(kv_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-missing-field-initializers)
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
