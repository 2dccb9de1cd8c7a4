// Holds the searching player's compact game to the engine, move by move.
//
// At every state of a bout the engine shows, the game as the engine holds
// it is copied into a compact game; the decision the engine recorded since
// the last state is played on the copy taken then, and the two must be the
// same position: the moves, the end of a bout, the refill, who leads and
// defends next and the end of the game all agree. At each state the
// compact game must also offer exactly the moves the engine's rules allow
// the seat to act, and a deal of the hidden cards as that seat sees them
// must keep every open card in place and every known one where it is known.
#pragma once

#include <optional>
#include <string>

#include "rules/untRulesState.h"
#include "ai/untDeterminise.h"
#include "engine/untGame.h"
#include "rules/untMove.h"

class TCompactCheck {
public:
    // For every move the engine records; false never: a move alone proves nothing.
    void MoveMade(const TMove& move);
    // For every state the engine shows; false when the compact game and the
    // engine disagree, with Problem saying how.
    bool StateShown();
    std::string Problem;

private:
    // The compact game at the last state of a bout shown, and the decision
    // recorded since.
    std::optional<TRulesState> Last;
    std::optional<TCompactMove> Decision;
    TFastRandom Random{1};

    bool Fail(std::string text);
    bool CheckLegalMoves(const TRulesState& game);
    bool CheckDeal(const TSeenGame& seen, const TRulesState& truth);
};

// The compact game in a line, for the messages: each hand, the table, the
// deck's size and the bout.
std::string DescribeCompact(const TRulesState& game);
