# Holds the memcheck guard (MemcheckRuns.cmake) against a small build made in
# FOLDER: programs that are ELF files in name only, the CTest listing in
# CTestTestfile.cmake.in and a test preset of its own. The runs SCRIPT lists
# for it must pass the guard; the runs in runs-that-miss.txt.in must fail it,
# naming each test they miss or make otherwise and no other.
#   cmake -DFOLDER=<scratch folder> -DSCRIPT=<valgrind.sh> -DGUARD=<MemcheckRuns.cmake> -P Fixture.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${FOLDER}")
string(ASCII 127 delete)
foreach(program widgets_tests calc_check x11_tests)
  file(WRITE "${FOLDER}/bin/${program}" "${delete}ELF")
endforeach()
file(WRITE "${FOLDER}/wrappers/xvfb-run" "#!/bin/sh\nexec \"$@\"\n")
file(CHMOD "${FOLDER}/wrappers/xvfb-run" "${FOLDER}/bin/widgets_tests" "${FOLDER}/bin/calc_check"
     "${FOLDER}/bin/x11_tests" FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
file(WRITE "${FOLDER}/presets.json"
     [=[{"version": 3, "testPresets": [{"name": "plain", "environment": {"FIXTURE_PRESET": "1"}}]}]=])
configure_file(${CMAKE_CURRENT_LIST_DIR}/CTestTestfile.cmake.in "${FOLDER}/CTestTestfile.cmake" @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/runs-that-miss.txt.in "${FOLDER}/runs-that-miss.txt" @ONLY)
file(WRITE "${FOLDER}/runs-that-miss.sh" "cat '${FOLDER}/runs-that-miss.txt'\n")

# Runs the guard on the runs that <lister> lists; sets <result> to its exit
# status and <output> to what it printed.
function(guard lister result output)
  execute_process(COMMAND ${CMAKE_COMMAND} -DBUILD=${FOLDER} -DSCRIPT=${lister} -DPRESETS=${FOLDER}/presets.json
                          -P ${GUARD}
                  RESULT_VARIABLE status OUTPUT_VARIABLE printed ERROR_VARIABLE printed)
  set(${result} "${status}" PARENT_SCOPE)
  set(${output} "${printed}" PARENT_SCOPE)
endfunction()

guard(${SCRIPT} status printed)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the guard refuses the runs of ${SCRIPT} for ${FOLDER}:\n${printed}")
endif()

guard(${FOLDER}/runs-that-miss.sh status printed)
string(REGEX REPLACE "[ \n]+" " " printed "${printed}")
set(wanted
    "test calc_check_seeded: no run makes its command"
    "test widgets_scaled: no run makes its command"
    "test x11_scaled_tests: no run makes its command"
    "test widgets_in_c_locale: the run widgets_in_c_locale sets"
    "test x11_tests: the run x11_tests makes its command but not under memcheck"
    "run x11_tests: valgrind starts ${FOLDER}/wrappers/xvfb-run"
    "run widgets_scaled: it makes no test")
set(faults "")
if(status EQUAL 0)
  list(APPEND faults "it passes them")
endif()
foreach(fault IN LISTS wanted)
  string(FIND "${printed}" "${fault}" at)
  if(at EQUAL -1)
    list(APPEND faults "it does not say: ${fault}")
  endif()
endforeach()
foreach(test A.One A.Two every_test_has_a_time_limit)
  string(FIND "${printed}" "test ${test}:" at)
  if(NOT at EQUAL -1)
    list(APPEND faults "it names ${test}, which the runs cover")
  endif()
endforeach()
if(faults)
  list(JOIN faults "\n  " faults)
  message(FATAL_ERROR "of the runs in runs-that-miss.txt.in, the guard:\n  ${faults}\nIt printed: ${printed}")
endif()
message(STATUS "the guard passes the runs of ${SCRIPT} and names each test the runs that miss leave out")
