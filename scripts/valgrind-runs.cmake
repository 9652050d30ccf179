# Lists into OUTPUT the runs scripts/valgrind.sh makes for the build in BUILD.
# Between them they run under memcheck every test of CTest's listing that
# starts a program the build made, as `ctest --preset plain` runs it: in the
# test's working directory, in the environment of the test preset plain of
# PRESETS overlaid with the test's, with the test's command. The program is
# the first word of the command that names a program of the build (an ELF
# file inside BUILD); the words before it (xvfb-run and its options, cmake -E
# env and its variables) stay before memcheck.
# The cases gtest_discover_tests makes, each the program with the name of one
# case that is not disabled as its filter, share one run of the whole program
# for each wrapper, working directory and environment: the same cases run
# there in one process, and gtest runs nothing else, since it passes over the
# disabled cases that CTest leaves out. Every other test is a run of its own,
# named after it, with its command whole. A test that starts no program of
# the build (a cmake -P check, a compiler run) is no run: memcheck would only
# check the tool.
# A run is a line "run <name>", then a line "word <word>" for each word of its
# command, which starts with env, the working directory and the variables it
# sets, and a line "memcheck" right before the test program.
#   cmake -DBUILD=<build folder> -DPRESETS=<CMakePresets.json> -DOUTPUT=<file> -P valgrind-runs.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../tests/CTestListing.cmake)

file(REAL_PATH "${BUILD}" build)

# Sets <var> to the environment that the test preset plain of <presets> gives
# every test, a list of NAME=value.
function(preset_environment presets var)
  file(READ "${presets}" json)
  string(JSON count LENGTH "${json}" testPresets)
  math(EXPR last "${count} - 1")
  foreach(index RANGE ${last})
    string(JSON name GET "${json}" testPresets ${index} name)
    if(NOT name STREQUAL "plain")
      continue()
    endif()
    set(environment "")
    string(JSON size ERROR_VARIABLE none LENGTH "${json}" testPresets ${index} environment)
    if(NOT none AND size GREATER 0)
      math(EXPR end "${size} - 1")
      foreach(member RANGE ${end})
        string(JSON variable MEMBER "${json}" testPresets ${index} environment ${member})
        string(JSON value GET "${json}" testPresets ${index} environment ${variable})
        list(APPEND environment "${variable}=${value}")
      endforeach()
    endif()
    set(${var} "${environment}" PARENT_SCOPE)
    return()
  endforeach()
  message(FATAL_ERROR "${presets} has no test preset plain")
endfunction()

# Sets <var> to <base> with each NAME=value of <overrides> in place of the
# variable of that name, or after the others where <base> has none.
function(overlay_environment base overrides var)
  set(names "")
  set(entries "")
  foreach(entry IN LISTS base overrides)
    string(REGEX MATCH "^[^=]*" name "${entry}")
    list(FIND names "${name}" at)
    if(at EQUAL -1)
      list(APPEND names "${name}")
      list(APPEND entries "${entry}")
    else()
      list(REMOVE_AT entries ${at})
      list(INSERT entries ${at} "${entry}")
    endif()
  endforeach()
  set(${var} "${entries}" PARENT_SCOPE)
endfunction()

# Sets <var> to the index in <command> of its first word that names a program
# of the build, -1 where none does.
function(program_index command var)
  set(index 0)
  foreach(word IN LISTS command)
    if(IS_ABSOLUTE "${word}" AND EXISTS "${word}" AND NOT IS_DIRECTORY "${word}")
      file(REAL_PATH "${word}" path)
      cmake_path(IS_PREFIX build "${path}" NORMALIZE inside)
      if(inside)
        file(READ "${path}" magic LIMIT 4 HEX)
        if(magic STREQUAL "7f454c46")
          set(${var} ${index} PARENT_SCOPE)
          return()
        endif()
      endif()
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
  set(${var} -1 PARENT_SCOPE)
endfunction()

preset_environment("${PRESETS}" preset)
ctest_listing(${build} listing indices)

# The runs in the order met: their names in names, the words before memcheck
# of each in before_<key> and those after in after_<key>, where <key> names
# the run's words.
set(names "")
set(keys "")
foreach(index IN LISTS indices)
  string(JSON test GET "${listing}" tests ${index})
  ctest_test_property("${test}" DISABLED disabled)
  json_value("${test}" command command)
  if(disabled OR NOT DEFINED command)
    continue()
  endif()
  program_index("${command}" at)
  if(at EQUAL -1)
    continue()
  endif()
  string(JSON name GET "${test}" name)
  ctest_test_property("${test}" ENVIRONMENT environment)
  ctest_test_property("${test}" WORKING_DIRECTORY directory)
  overlay_environment("${preset}" "${environment}" environment)
  list(SUBLIST command 0 ${at} wrapper)
  list(SUBLIST command ${at} -1 after)
  list(GET after 0 program)
  set(before env)
  if(DEFINED directory)
    list(APPEND before -C "${directory}")
  endif()
  list(APPEND before ${environment} ${wrapper})

  set(arguments "${after}")
  list(REMOVE_AT arguments 0)
  list(REMOVE_ITEM arguments --gtest_also_run_disabled_tests)
  list(LENGTH arguments count)
  if(count EQUAL 1 AND arguments MATCHES "^--gtest_filter=[A-Za-z0-9_/]+\\.[A-Za-z0-9_/]+$"
     AND NOT arguments MATCHES "[=/.]DISABLED_")
    set(after "${program}")
    get_filename_component(name "${program}" NAME)
  endif()
  string(MD5 key "${before};memcheck;${after}")
  if(key IN_LIST keys)
    continue()
  endif()
  # Each run's logs go to a folder named after it.
  string(REGEX REPLACE "[^A-Za-z0-9._-]" "_" name "${name}")
  set(unique "${name}")
  set(number 1)
  while(unique IN_LIST names)
    math(EXPR number "${number} + 1")
    set(unique "${name}-${number}")
  endwhile()
  list(APPEND names "${unique}")
  list(APPEND keys ${key})
  set(before_${key} "${before}")
  set(after_${key} "${after}")
endforeach()

set(runs "")
foreach(name key IN ZIP_LISTS names keys)
  string(APPEND runs "run ${name}\n")
  foreach(word IN LISTS before_${key})
    string(APPEND runs "word ${word}\n")
  endforeach()
  string(APPEND runs "memcheck\n")
  foreach(word IN LISTS after_${key})
    string(APPEND runs "word ${word}\n")
  endforeach()
endforeach()
file(WRITE "${OUTPUT}" "${runs}")
