# Configures the project for Ninja in a scratch folder and lets Ninja read
# every rule without building anything: two rules for one output, or a target
# that depends on itself, fail here as they would fail every Ninja build.
#   SOURCE  the source tree
#   DIR     the scratch folder, emptied first
#   NINJA   the ninja program
#   BENCH   whether the benchmarks are built (ON or OFF)
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${DIR}")
execute_process(COMMAND "${CMAKE_COMMAND}" -G Ninja -S "${SOURCE}" -B "${DIR}" "-DCMAKE_MAKE_PROGRAM=${NINJA}"
                        "-DKAVENDA_BENCH=${BENCH}" -DKAVENDA_FUZZ_CXX=clang++ -DKAVENDA_FUZZ_WORKS=ON
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 240)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "configuring for Ninja exited with ${rc}\n${out}\n${err}")
endif()
execute_process(COMMAND "${NINJA}" -C "${DIR}" -n -w dupbuild=err -w phonycycle=err
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ninja refuses the build files:\n${err}")
endif()
file(REMOVE_RECURSE "${DIR}")
