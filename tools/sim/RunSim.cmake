# Runs kavenda3-sim once and checks its exit code and what it prints.
#   SIM               the simulator
#   ARGS              its arguments, separated by blanks
#   RC                the exit code wanted (default 0)
#   EXPECT1..EXPECT4  texts the output (standard output and error) must hold;
#                     \n stands for a line break
#   REFUSE            a text the output must not hold
cmake_minimum_required(VERSION 3.25)
separate_arguments(args UNIX_COMMAND "${ARGS}")
execute_process(COMMAND "${SIM}" ${args}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT DEFINED RC)
  set(RC 0)
endif()
string(LENGTH "${out}" length)
if(length GREATER 3000)
  math(EXPR from "${length} - 3000")
  string(SUBSTRING "${out}" ${from} -1 shown)
else()
  set(shown "${out}")
endif()
if(NOT "${rc}" STREQUAL "${RC}")
  message(FATAL_ERROR "kavenda3-sim ${ARGS}\nexited with ${rc}, wanted ${RC}\n${err}\n...${shown}")
endif()
foreach(n 1 2 3 4)
  if(DEFINED EXPECT${n})
    string(REPLACE "\\n" "\n" wanted "${EXPECT${n}}")
    string(FIND "${out}${err}" "${wanted}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "kavenda3-sim ${ARGS}\ndid not print:\n${wanted}\n--- it printed:\n${err}\n...${shown}")
    endif()
  endif()
endforeach()
if(DEFINED REFUSE)
  string(FIND "${out}${err}" "${REFUSE}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "kavenda3-sim ${ARGS}\nprinted what it must not: ${REFUSE}\n${err}\n...${shown}")
  endif()
endif()
