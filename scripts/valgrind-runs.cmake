# Lists into OUTPUT the runs scripts/valgrind.sh makes for the build in BUILD.
# A test program that a test of CTest runs under xvfb-run runs once for each
# such test, named after it, as CTest runs it: in the test's environment, with
# the test's command; every other bin/*_tests program runs once, whole, on the
# offscreen platform. A run is a line "run <name>", then a line "word <word>"
# for each word of its command, which starts with env and the variables it
# sets, and a line "memcheck" right before the test program.
#   cmake -DBUILD=<build folder> -DOUTPUT=<file> -P valgrind-runs.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../tests/CTestListing.cmake)

ctest_programs(${BUILD} programs)

set(runs "")
# Appends to runs the run <name>: the words before memcheck, then from the
# program on.
function(add_run name before after)
  set(run "run ${name}\n")
  foreach(word IN LISTS before)
    string(APPEND run "word ${word}\n")
  endforeach()
  string(APPEND run "memcheck\n")
  foreach(word IN LISTS after)
    string(APPEND run "word ${word}\n")
  endforeach()
  set(runs "${runs}${run}" PARENT_SCOPE)
endfunction()

foreach(name IN LISTS programs_x11)
  set(command "${programs_${name}_command}")
  list(FIND command "${programs_${name}_program}" at)
  list(SUBLIST command 0 ${at} before)
  list(SUBLIST command ${at} -1 after)
  set(before env ${programs_${name}_environment} ${before})
  add_run(${name} "${before}" "${after}")
endforeach()
foreach(program IN LISTS programs_others)
  get_filename_component(name "${program}" NAME)
  add_run(${name} "env;QT_QPA_PLATFORM=offscreen" "${program}")
endforeach()
file(WRITE "${OUTPUT}" "${runs}")
