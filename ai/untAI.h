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

#include "rules/untCardKnowledge.h"
#include "rules/untRules.h"
#include "base/untTypes.h"

// --- The module's state: the view, filled by the engine before every decision. ---
extern std::array<std::int32_t, HolderCount> HolderCounts;  // by holder id
extern std::array<TCard, CardCount> TableCards;
extern std::int32_t TableCount;
extern std::uint8_t ActingSeat;  // 1 or 2
extern std::array<TCard, CardCount> ActingHand;
extern std::int32_t ActingHandCount;
// The bout as the rules see it, its table being TableCards: the decisions ask
// the rules with it which cards the acting seat may play.
extern TBoutView BoutView;

// Empties the view, as at program start.
void ResetComputerView();

// A set of cards, one bit per card, with the number of cards in it.
struct TLiveCards {
    std::uint64_t Set;  // one bit per card
    std::int32_t Count;
};

// --- Queries over the view and the knowledge. Percentages are 0..100. ---

// The card is among the first ActingHandCount cards of ActingHand.
bool InActingHand(TCard card);
// Cards in the hands of the other seats together.
std::int32_t OthersCardCount();
// Share of the live cards (everything but the discard pile and the own hand)
// that the card beats.
std::int32_t CardStrength(TCard card);
// The live cards of CardStrength as one bit per card, and the strength
// counted over a set taken once: a decision that scores many cards asks for
// the set once, since nothing it does changes it.
TLiveCards LiveCards();
std::int32_t CardStrengthAmong(TCard card, const TLiveCards& live);
// Share of the cards the defender may hold (known at its seat, or unknown)
// that cannot beat the card.
std::int32_t AttackChance(TCard card, std::uint8_t defenderSeat);
// The cards the defender may hold, taken once per decision, and the chance
// counted over them.
TLiveCards DefenderMayHold(std::uint8_t defenderSeat);
std::int32_t AttackChanceAmong(TCard card, const TLiveCards& mayHold);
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

// =====================================================================
// The decisions of a computer player.
//
// Each one reads the view, CardKnowledge and TrumpSuit, asks the rules with
// BoutView which cards the acting seat may play, writes its block
// to the debug log and returns a position in ActingHand (the same position
// in the seat's holder) or -1. The attack alone may change CardKnowledge
// (AssignUnknownCards, with two players left).
// =====================================================================

// Weights of the attack's three measures, in the order Def (how little the
// card beats), Att (how unlikely the defender can beat it) and Par (how many
// of its rank the own hand holds); every row sums to 100.
//   0: all three seats hold cards, a first card
//   1: all three seats hold cards, a card added to the attack
//   2: two players left, the others hold more cards than the attacker
//   3: two players left, the attacker holds at least as many as the others
inline constexpr std::array<std::array<std::int32_t, 3>, 4> AttackWeights{{
    {80, 15, 5},
    {85, 15, 0},
    {75, 25, 0},
    {35, 55, 10},
}};

// Weights of the defence's two measures: Def (how little the beating card
// beats) and Podk (how unlikely its rank is thrown in afterwards).
inline constexpr std::array<std::int32_t, 2> DefenceWeights{70, 30};

// The highest score with which a card is thrown in while the thrower still
// holds more than one card.
inline constexpr std::int32_t ThrowInLimit = 18;

// The throw-in's score of a card that may not be thrown in: never the lowest.
inline constexpr std::int32_t NotThrowable = 2147483647;

// The lowest score with which a card is added to an attack that is not a
// first card: 75 while the deck holds cards, 50 once it is empty, each 10
// more when all three seats hold cards and the defender is the seat after
// the attacker (the computer leader presses less eagerly than the third
// seat, which only adds after the leader has passed).
std::int32_t AttackThreshold(int defender);

// Attack: lead onto the empty table (first) or add to the attack against the
// defender seat. A first card is always played when the hand holds one; a
// hand of one card counts as a first card. -1 passes.
std::int32_t ChooseAttack(bool first, int defender);

// Whether the defender takes the table's cards into its hand (true) rather
// than letting them go to the discard pile. Also asked first by
// ChooseDefence: a defender takes a table worth more than its own cards.
bool ChooseTakeOrDiscard();

// Defence: the position of the card that beats the last card on the table,
// or -1 to take (when the take decision says so, or nothing beats).
std::int32_t ChooseDefence();

// Throw-in to a defender who takes: the weakest card whose rank lies on the
// table, when it is weak enough to give away. -1 passes.
std::int32_t ChooseThrowIn();
