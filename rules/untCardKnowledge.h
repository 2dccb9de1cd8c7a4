// What the computer players know of where each card lies. It belongs to the
// cards rather than to the players: the holders keep it up to date as cards
// move, the engine records what everybody sees at set-up, and the computer
// players read it (and, with two players left, complete it) when deciding.
#pragma once

#include <array>
#include <cstdint>

#include "base/untTypes.h"

// Where each card is known to be: a holder id below HolderCount, or Unknown.
extern std::array<std::uint8_t, CardCount> CardKnowledge;
inline constexpr std::uint8_t Unknown = 255;

// Forgets every card: all entries unknown. Done when a game is set up.
void ResetKnowledge();

// A card has moved into the holder `dest`. A card becomes known once it is
// seen on the table and is followed from then on; a card dealt unseen from
// the deck stays unknown.
void RecordCardMove(TCard card, std::uint8_t dest);
