// The engine's states, as the status line, the observers and the checks
// name them.
#pragma once

#include <cstdint>
#include <string>

// The engine's states. The values are those the program has always had: the
// order matters where a range of states is asked for (gsAttack .. gsTake are
// the states of a bout in play).
enum TGameState : std::uint8_t {
    gsNewGame = 0,  // a new game is being set up
    gsDealing = 1,  // cards are being dealt
    gsNewBout = 2,  // a bout is being opened
    gsOver = 3,     // no game in progress
    gsAttack = 4,   // Attacker plays an attack card or passes
    gsThrowIn = 5,  // the defender takes; Attacker may throw in or pass
    gsDefend = 6,   // Defender covers the last attack card or gives up
    gsDecide = 7,   // Defender takes the table or lets it go to the discard pile
    gsTake = 8,     // Defender takes the table
};

// The state's name as written in the code ("gsDefend"), for messages; a value
// outside the enumeration gives "state " and its number.
std::string GameStateName(TGameState state);
