# Lists the tests of the build in BUILD as CTest sees them, those that test
# programs report once built included, and fails naming each test that has
# no TIMEOUT: such a test, once it hangs, would keep a run waiting for ever.
#   cmake -DBUILD=<build folder> -P TimeLimits.cmake
include(${CMAKE_CURRENT_LIST_DIR}/CTestListing.cmake)
ctest_listing(${BUILD} listing indices)

set(unlimited "")
foreach(index IN LISTS indices)
  string(JSON test GET "${listing}" tests ${index})
  ctest_test_property("${test}" TIMEOUT timeout)
  if(NOT DEFINED timeout)
    string(JSON name GET "${test}" name)
    list(APPEND unlimited "${name}")
  endif()
endforeach()
list(LENGTH indices count)

list(LENGTH unlimited missing)
if(missing GREATER 0)
  list(JOIN unlimited "\n  " names)
  message(FATAL_ERROR "${missing} of ${count} tests have no time limit:\n  ${names}")
endif()
message(STATUS "all ${count} tests have a time limit")
