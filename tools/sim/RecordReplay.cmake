# Games written with --record play again move for move with --replay; a
# record with one move altered is refused at that move.
#   SIM   the simulator
#   ARGS  the arguments of the recorded run, separated by blanks
#   DIR   a folder for the records
#   END   if given, how every recorded game must end (as its "end: " line says)
cmake_minimum_required(VERSION 3.25)
separate_arguments(args UNIX_COMMAND "${ARGS}")
set(record "${DIR}/recorded.txt")
execute_process(COMMAND "${SIM}" ${args} --record "${record}" RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err
                TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "kavenda3-sim ${ARGS} --record exited with ${rc}\n${err}")
endif()

execute_process(COMMAND "${SIM}" --replay "${record}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err
                TIMEOUT 120)
if(NOT rc EQUAL 0 OR NOT out MATCHES "replayed: [0-9]+ games, [0-9]+ moves, every move as recorded")
  message(FATAL_ERROR "the replay of ${record} exited with ${rc}\n${out}\n${err}")
endif()

# Every game is recorded with its end.
file(STRINGS "${record}" lines)
list(FILTER lines INCLUDE REGEX "^(game|end): ")
set(ends "")
foreach(line IN LISTS lines)
  if(line MATCHES "^game: ")
    string(APPEND ends "game")
  elseif(DEFINED END AND NOT line STREQUAL "end: ${END}")
    message(FATAL_ERROR "${record}: \"${line}\" where every game ends: ${END}")
  else()
    string(APPEND ends "+end ")
  endif()
endforeach()
if(NOT ends MATCHES "^(game\\+end )+$")
  message(FATAL_ERROR "${record}: not every game has its end line: ${ends}")
endif()

# Alter the card of the second game's first lead: the replay must stop there.
file(STRINGS "${record}" lines)
set(games 0)
set(number 0)
set(altered "")
set(found "")
foreach(line IN LISTS lines)
  if(line MATCHES "^game: ")
    math(EXPR games "${games} + 1")
    set(number 0)
  elseif(NOT line MATCHES "^end: ")
    math(EXPR number "${number} + 1")
    if(games EQUAL 2 AND NOT found AND line MATCHES "^([0-2]) lead ([0-9]+)$")
      math(EXPR card "(${CMAKE_MATCH_2} + 1) % 36")
      set(line "${CMAKE_MATCH_1} lead ${card}")
      set(found ${number})
    endif()
  endif()
  string(APPEND altered "${line}\n")
endforeach()
if(NOT found)
  message(FATAL_ERROR "${record} has no second game with a lead")
endif()
file(WRITE "${DIR}/altered.txt" "${altered}")
execute_process(COMMAND "${SIM}" --replay "${DIR}/altered.txt" RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err
                TIMEOUT 120)
if(NOT rc EQUAL 1 OR NOT err MATCHES "replay differs: .*, move ${found}: made [0-2] lead [0-9]+, the record says ")
  message(FATAL_ERROR "the altered record (move ${found} of game 2) gave exit ${rc}\n${err}")
endif()
