// What the computer players know and see, and the measures from which they
// score the cards of their hand. Both computer players share one table of
// where each card is known to be; the engine copies what the deciding player
// may see into the view just before each decision.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/untTypes.h"

// Where each card is known to be: a holder id 0..5, or 255 when unknown.
extern std::array<std::uint8_t, CardCount> CardKnowledge;
inline constexpr std::uint8_t Unknown = 255;

// The view, filled by the engine before every decision.
extern std::array<std::int32_t, 6> HolderCounts;  // by holder id
extern std::array<TCard, CardCount> TableCards;
extern std::int32_t TableCount;
extern std::uint8_t ActingSeat;  // 1 or 2
extern std::array<TCard, CardCount> ActingHand;
extern std::int32_t ActingHandCount;
