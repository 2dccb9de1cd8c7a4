// What the computer players know and see, and the measures from which they
// score the cards of their hand. Both computer players share one table of
// where each card is known to be; the engine copies what the deciding player
// may see into the view just before each decision.
//
// The measures run for every card of every decision, and the simulator plays
// many thousands of games a second through them, so they only walk the 36
// cards and never allocate.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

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

// Forgets every card: all entries unknown. Done when a game is set up.
void ResetKnowledge();

// --- Queries over the view and the knowledge. Percentages are 0..100. ---

// The card is among the first ActingHandCount cards of ActingHand.
bool InActingHand(TCard card);
// Cards in the hands of the two other seats together.
std::int32_t OthersCardCount();
// Share of the live cards (everything but the discard pile and the own hand)
// that the card beats.
std::int32_t CardStrength(TCard card);
// Share of the cards the defender may hold (known at its seat, or unknown)
// that cannot beat the card.
std::int32_t AttackChance(TCard card, std::uint8_t defenderSeat);
// How many of the other three cards of its rank the own hand holds, 3 being
// 100. While the deck is not empty a trump among them is not counted: it is
// worth keeping for itself.
std::int32_t PairValue(TCard card, bool deckNotEmpty);
// How likely the attackers are to throw in a card of this rank once it has
// been used to beat: 0 when the rank is on the table already.
std::int32_t ThrowInRisk(TCard card);
// With two players left: the own cards become known as the own seat's, and
// every unknown card is taken to be the opponent's (the first other seat
// holding cards). Nothing but the own cards changes when no such seat exists.
void AssignUnknownCards();

// --- Choosing a card. ---

// One score per position of the acting hand.
using TScores = std::array<std::int32_t, CardCount>;

// Whether a decision wants its highest or its lowest score.
enum class TBetter : std::uint8_t { Higher, Lower };

// The position among 0..count-1 with the best score; equal scores keep the
// larger position, which in the computer players' hand order is the lower
// card. -1 when count is 0.
std::int32_t BestPosition(std::span<const std::int32_t> scores, std::int32_t count,
                          TBetter better = TBetter::Higher);

// --- The debug log of the decisions. ---
//
// Every decision writes a block: an empty line, a header, one line per card.
// The helpers take numbers rather than finished texts so that nothing is
// formatted when the table discards the log (CardTable->DebugWanted()).

// A number in a log line, written as Label followed by Value in decimal.
struct TLogValue {
    std::string_view Label;
    std::int32_t Value;
};

// Opens a decision's block: the empty line, then "AI №" with ActingSeat and
// the action text (" заходит.", " бъется.", ...).
void DebugHeader(std::string_view action);
// Opens a block whose only line is made of labelled numbers (the take
// decision: "my=.. ns=.. pack=.. >> TAKE=..").
void DebugValuesBlock(std::initializer_list<TLogValue> values);
// One card of the block: its short name, ": ", the details (empty for a card
// that may not be played), " >> " and the score.
void DebugCardLine(TCard card, std::initializer_list<TLogValue> details, std::int32_t score);
