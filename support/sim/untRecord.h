// A record of simulated games, as kavenda3-sim --record writes it and
// --replay reads it. Per game: the line "game: " and the options that play it
// again (its seed, policy, number, the loser before it, its deck and levels),
// one line per move in the form of MoveText ("1 lead 18", "0 pass -"), and
// the line "end: " with how it ended: "loser 1", "draw", or "unfinished" for
// a game stopped before its end (at the move cap, or when a rule broke).
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/untMove.h"

// How a game ended. Unstated: a record written before games were given an
// end line; such a game is taken to have ended, with any result.
enum class TGameEnd : std::uint8_t { Seat0Lost, Seat1Lost, Seat2Lost, Draw, Unfinished, Unstated };

// The end of a finished game whose loser is this seat, NoSeat for a draw.
TGameEnd FinishedEnd(std::uint8_t loser);
// "loser 1", "draw", "unfinished" (and "unstated"), as the end line has it.
std::string EndText(TGameEnd end);
std::optional<TGameEnd> ParseEnd(std::string_view text);

struct TRecordedGame {
    int Line = 0;  // of its "game: " line
    std::string Arguments;
    std::vector<TMove> Moves;
    std::vector<int> MoveLines;  // the line of each move, for the messages that name one
    TGameEnd End = TGameEnd::Unstated;
    int EndLine = 0;  // of its "end: " line, 0 without one
};

// No line of a record comes near this; a longer one is not read at all.
inline constexpr std::size_t RecordLineLimit = 4096;

// Reads the games of a record; false with the line number and what is wrong
// in `problem`.
bool ReadRecord(std::FILE* file, std::vector<TRecordedGame>& games, std::string& problem);
