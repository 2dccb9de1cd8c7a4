// The options that describe a game of the simulator: its seed, the way seat 0
// plays, the deal and the computer seats' levels. The command line and the
// "game: " lines of a record are read by the same words, so that a record
// replays exactly what a command line would play; a record holds nothing
// else, so that it cannot change how it is checked.
#pragma once

#include <string>
#include <string_view>

#include "support/sim/untSimulator.h"

// Whether the word is one of the options that describe a game.
bool IsGameOption(std::string_view option);
// Sets the game option from its value; empty when it was read, else what is
// wrong, naming the option.
std::string ReadGameOption(std::string_view option, std::string_view value, TSimOptions& options);
// A whole number for the option from lowest to highest; empty when it was
// read, else what is wrong.
template <typename T>
std::string ReadNumber(std::string_view option, std::string_view text, T lowest, T highest, T& value);
