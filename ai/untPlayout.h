// How a searched game is played to its end once it leaves the search tree:
// every seat plays a quick rule of thumb (the cheapest card that does, a few
// slips at random), or, for measuring, any legal move at random. A play-out
// costs a few microseconds, so a decision can afford thousands of them.
#pragma once

#include <cstdint>

#include "rules/untRulesState.h"
#include "ai/untFastRandom.h"

// A game still going after this many moves is cut off and counts as lost by
// nobody; a play-out of the rule of thumb ends long before.
inline constexpr int PlayoutMoveLimit = 2000;

enum class TPlayoutPolicy : std::uint8_t { RuleOfThumb, Random };

TCompactMove RuleOfThumbMove(const TRulesState& game, TFastRandom& random);
TCompactMove RandomMove(const TRulesState& game, TFastRandom& random);

// Plays the game to its end; returns its loser (hNone for a draw or a game
// cut off).
std::uint8_t PlayOut(TRulesState& game, TFastRandom& random, TPlayoutPolicy policy = TPlayoutPolicy::RuleOfThumb);
