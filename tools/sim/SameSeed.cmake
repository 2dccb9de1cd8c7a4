# The same seed plays the same games: two runs with the same arguments print
# the same trace and the same totals (all but the measured speed and
# decision times), and a
# run with another seed prints something else.
#   SIM   the simulator
#   ARGS  its arguments (without --seed), separated by blanks
#   SEED  the seed
cmake_minimum_required(VERSION 3.25)
separate_arguments(args UNIX_COMMAND "${ARGS}")
math(EXPR other_seed "${SEED} + 1")
foreach(run first second other)
  set(seed ${SEED})
  if(run STREQUAL "other")
    set(seed ${other_seed})
  endif()
  execute_process(COMMAND "${SIM}" ${args} --seed ${seed}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "kavenda3-sim ${ARGS} --seed ${seed} exited with ${rc}\n${err}")
  endif()
  string(REGEX REPLACE "games per second: [0-9]+" "" out "${out}")
  string(REGEX REPLACE "median decision time:[^\n]*" "" out "${out}")
  string(FIND "${out}" "****КОН****" bout)
  if(bout EQUAL -1)
    message(FATAL_ERROR "kavenda3-sim ${ARGS} printed no trace")
  endif()
  set(${run} "${out}")
endforeach()
if(NOT first STREQUAL second)
  file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/same-seed-1.txt" "${first}")
  file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/same-seed-2.txt" "${second}")
  message(FATAL_ERROR "two runs with seed ${SEED} differ; see same-seed-1.txt and same-seed-2.txt")
endif()
if(first STREQUAL other)
  message(FATAL_ERROR "seeds ${SEED} and ${other_seed} print the same games")
endif()
