/*
 * Turns an engine state into its identifier as written in the code, for messages and checks.
 */
#include "engine/untGameState.h"

std::string GameStateName(TGameState state)
{
    switch (state) {
    case gsNewGame:
        return "gsNewGame";
    case gsDealing:
        return "gsDealing";
    case gsNewBout:
        return "gsNewBout";
    case gsOver:
        return "gsOver";
    case gsAttack:
        return "gsAttack";
    case gsThrowIn:
        return "gsThrowIn";
    case gsDefend:
        return "gsDefend";
    case gsDecide:
        return "gsDecide";
    case gsTake:
        return "gsTake";
    }
    // Reached only by a value outside the enumeration; 9 gives "state 9".
    return "state " + std::to_string(static_cast<int>(state));
}
