// A move as data: which seat did what with which card. The rules state takes
// the moves of the seats as records (rules/untRulesState.h), and the engine
// tells the game's observers of every record it makes, the cards dealt and
// moved off the table included, so that tools and tests learn what was
// played from the record itself instead of guessing it from the screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/untTypes.h"

enum class TMoveKind : std::uint8_t {
    Lead,     // an attack card laid on the table (the first or a further one)
    Cover,    // the defender covers the last attack card
    ThrowIn,  // a card thrown in to a taker; it passes over the table into his hand
    Pass,     // an attacker or thrower adds nothing more
    GiveUp,   // the defender stops covering: the table will be his
    Take,     // one card of the table goes into the defender's hand
    Discard,  // one card of the table goes to the discard pile
    Refill,   // one card dealt from the deck to a seat
};

struct TMove {
    std::uint8_t Seat = 255;  // who moved; for Refill the seat dealt to
    TMoveKind Kind = TMoveKind::Pass;
    TCard Card = NoCard;  // NoCard for a pass or a give-up
    bool operator==(const TMove&) const = default;
};

// "lead", "cover", "throwin", "pass", "giveup", "take", "discard", "refill":
// one word each, for traces and recorded games.
std::string_view MoveKindName(TMoveKind kind);
std::optional<TMoveKind> MoveKindFromName(std::string_view name);

// "<seat> <kind> <card number>", the card "-" when there is none: one line of
// a recorded game. ParseMove reads it back, nullopt for anything else.
std::string MoveText(const TMove& move);
std::optional<TMove> ParseMove(std::string_view text);
