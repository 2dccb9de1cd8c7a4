// What one seat sees of the game, and the ways the hidden rest may lie.
//
// A seat sees its own hand, the table, the discard pile, how many cards
// each other seat and the deck hold, and the bout; of the hidden cards it
// knows what the shared table of card places (CardKnowledge) says: cards
// seen taken into a hand, and the trump card under the deck. A
// determinisation deals every other card at random into the other hands and
// the deck, keeping each known card where it is known to be, so that the
// searching player only ever reasons from what it could know.
#pragma once

#include <array>
#include <cstdint>

#include "rules/untRulesState.h"
#include "ai/untFastRandom.h"
#include "rules/untCardKnowledge.h"

struct TSeenGame {
    // The game with the seat's own hand, the table, the discard pile and the
    // bout filled in; the other hands are empty and the deck's cards are
    // not filled in (DeckCount is).
    TRulesState Game;
    std::uint8_t Seat = hLeft;
    std::array<std::int32_t, SeatCount> Counts{};  // cards in each hand
    std::array<std::uint8_t, CardCount> Knowledge{};  // as CardKnowledge
};

// Where a card is known to lie in the seen game: a holder id, or Unknown.
// A known place that the open cards contradict (a card said to be in a hand
// but lying on the table) is no knowledge at all.
std::uint8_t KnownPlace(const TSeenGame& seen, TCard card);

// Deals the hidden cards in the ways they may lie. Cards known to be in
// another seat's hand go there and cards known to be in the deck go to its
// bottom, as far as the hand or the deck has room (the table of places is
// only ever out of date, never wrong about a card it saw, but a guess about
// a card nobody saw may overfill a hand: then a random choice of the cards
// named for it stays); every other hidden card is dealt at random. Where
// the known cards lie is worked out once, since a search deals thousands
// of times from one view.
class TDealer {
public:
    explicit TDealer(const TSeenGame& seen);
    TRulesState Deal(TFastRandom& random) const;

private:
    const TSeenGame& Seen;
    // By holder id up to the deck, which comes right after the seats: the
    // other seats' hands (the own one has no room), then the deck.
    static constexpr int Places = hDeck + 1;
    std::array<TCardSet, Places> Known{};
    std::array<std::int32_t, Places> Room{};
    TCardSet Unknown = 0;
};
