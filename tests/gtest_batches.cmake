# Registers a test executable's cases with CTest in batches: one CTest test per test suite, which runs
# the suite's cases in one process (--gtest_filter=Suite.*), or one per case where every case needs a
# fresh process. Run after each link of the executable; CTest reads the file it writes.
#
# In: TEST_EXECUTABLE, CTEST_FILE, MODE (suite|case), LABEL, LSAN_OPTIONS, DRIVER (an
# ENVIRONMENT_MODIFICATION entry or empty), USER_DATA (the folder that stands in for the user's data,
# configuration and documents), TIMEOUT (seconds for --gtest_list_tests).
cmake_policy(VERSION 3.25)

execute_process(COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
                WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
                TIMEOUT ${TIMEOUT}
                OUTPUT_VARIABLE listing
                ERROR_VARIABLE errors
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(REMOVE "${CTEST_FILE}")
  message(FATAL_ERROR "Listing the tests of ${TEST_EXECUTABLE} failed (${result}):\n${listing}\n${errors}")
endif()

# A suite line starts in the first column and ends with '.', a case line is indented; either may carry a
# "  # GetParam() = ..." comment. Semicolons would split CMake lists: none of our names has one.
string(REPLACE "\n" ";" lines "${listing}")
set(names "")
set(current_suite "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "  #.*$" "" line "${line}")
  if(line MATCHES "^([^ ].*)\\.$")
    set(current_suite "${CMAKE_MATCH_1}")
    if(MODE STREQUAL "suite")
      list(APPEND names "${current_suite}")
    endif()
  elseif(line MATCHES "^  ([^ ]+)$" AND MODE STREQUAL "case")
    list(APPEND names "${current_suite}.${CMAKE_MATCH_1}")
  endif()
endforeach()

set(script "")
foreach(name IN LISTS names)
  if(MODE STREQUAL "suite")
    set(filter "${name}.*")
  else()
    set(filter "${name}")
  endif()
  string(APPEND script "add_test([==[${name}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${filter}]==])\n")
  string(APPEND script "set_tests_properties([==[${name}]==] PROPERTIES LABELS [==[${LABEL}]==] "
                       "ENVIRONMENT [==[LSAN_OPTIONS=${LSAN_OPTIONS};XDG_DATA_HOME=${USER_DATA}/data;"
                       "XDG_CONFIG_HOME=${USER_DATA}/config;XDG_DOCUMENTS_DIR=${USER_DATA}/Documents]==]")
  if(DRIVER)
    string(APPEND script " ENVIRONMENT_MODIFICATION [==[${DRIVER}]==]")
  endif()
  string(APPEND script ")\n")
endforeach()
file(WRITE "${CTEST_FILE}" "${script}")
