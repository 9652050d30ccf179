# Reads the tests of a build as CTest lists them (ctest --show-only=json-v1),
# those that test programs report once built included. For scripts run with
# cmake -P.

# Sets <var> to the listing of the tests of the build in <build> and
# <indices> to the index of each test in it; fails when ctest cannot list
# them.
function(ctest_listing build var indices)
  execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --show-only=json-v1
                  WORKING_DIRECTORY ${build} OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "ctest could not list the tests of ${build}")
  endif()
  string(JSON count LENGTH "${listing}" tests)
  set(${var} "${listing}" PARENT_SCOPE)
  set(${indices} "" PARENT_SCOPE)
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
      list(APPEND tests ${index})
    endforeach()
    set(${indices} "${tests}" PARENT_SCOPE)
  endif()
endfunction()

# Sets <var> to the value at the path given after <var> in <json>: an array as
# the list of its elements, anything else as it is. Unsets <var> where <json>
# holds nothing at that path.
function(json_value json var)
  unset(${var} PARENT_SCOPE)
  string(JSON type ERROR_VARIABLE missing TYPE "${json}" ${ARGN})
  if(missing)
    return()
  endif()
  if(type STREQUAL "ARRAY")
    string(JSON length LENGTH "${json}" ${ARGN})
    set(values "")
    if(length GREATER 0)
      math(EXPR last "${length} - 1")
      foreach(index RANGE ${last})
        string(JSON value GET "${json}" ${ARGN} ${index})
        list(APPEND values "${value}")
      endforeach()
    endif()
    set(${var} "${values}" PARENT_SCOPE)
  else()
    string(JSON value GET "${json}" ${ARGN})
    set(${var} "${value}" PARENT_SCOPE)
  endif()
endfunction()

# Sets <var> to the value of the property <property> of <test>, one test of a
# listing; unsets it where the test has no such property.
function(ctest_test_property test property var)
  unset(${var} PARENT_SCOPE)
  string(JSON count ERROR_VARIABLE none LENGTH "${test}" properties)
  if(none OR count EQUAL 0)
    return()
  endif()
  math(EXPR last "${count} - 1")
  foreach(index RANGE ${last})
    string(JSON name GET "${test}" properties ${index} name)
    if(name STREQUAL property)
      json_value("${test}" value properties ${index} value)
      set(${var} "${value}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()
