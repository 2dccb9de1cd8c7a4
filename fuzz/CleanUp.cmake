# Runs the fuzz target and checks that it removed its working folder, and
# every file in it, on the way out.
#   FUZZ  the target
#   ARGS  its arguments, separated by blanks
cmake_minimum_required(VERSION 3.25)
separate_arguments(args UNIX_COMMAND "${ARGS}")
execute_process(COMMAND "${FUZZ}" ${args}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${FUZZ} ${ARGS}\nexited with ${rc}\n${out}${err}")
endif()
string(REGEX MATCH "fuzz_ini: working folder ([^\n]+)" found "${err}")
if(NOT found)
  message(FATAL_ERROR "${FUZZ} did not name its working folder\n${err}")
endif()
set(folder "${CMAKE_MATCH_1}")
if(EXISTS "${folder}")
  file(GLOB left "${folder}/*")
  message(FATAL_ERROR "${FUZZ} left its working folder ${folder} behind, holding: ${left}")
endif()
message(STATUS "${folder} was made and removed")
