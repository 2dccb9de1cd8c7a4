// Which names the computer players may be given. A seat's name is the key
// of its row in the list of players: two seats under one name share a row,
// and every merge then overwrites one record with the other, so a
// registered player's games and password would be lost for good. A computer
// player may therefore keep its name or take a name that nobody bears: not
// the other computer player's (before or after the renaming), not the
// seated human's, not the name of any row of the list.
#pragma once

#include <string>

struct TNameRefusal {
    int Seat = 0;         // 1 or 2, the seat whose new name is refused; 0 when both may be taken
    std::string Message;  // why, for the user; '\r' starts a new line
};

// Checks renaming seat 1 to left and seat 2 to right, as the options'
// ApplyOptions would rename them, against Seats and TopList. Names are
// compared as stored (StoredName), letter case counting. An empty name, and
// any name for a seat that has none (which the renaming leaves alone), is
// let through as before.
TNameRefusal CheckComputerNames(const std::string& left, const std::string& right);
