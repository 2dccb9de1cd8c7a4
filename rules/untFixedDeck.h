// A random source that makes the next shuffle produce a chosen deck, for
// tests and for replaying a game. The shuffle scatters the cards and gathers
// them nearest to the deck first, so the chosen order is obtained by laying
// the cards in a line running away from the deck's corner; every draw after
// the shuffle comes from the generator given.
#pragma once

#include <array>

#include "base/untRandom.h"
#include "base/untTypes.h"

class TFixedDeck : public TRandomSource {
public:
    // deck[0] is the bottom card (the trump card), deck[35] the top card,
    // dealt first. w and h are the size of the table area.
    TFixedDeck(const std::array<TCard, CardCount>& deck, int w, int h, TRandomSource& after);
    int Next(int n) override;

private:
    std::array<int, CardCount * 2> Draws{};  // left, top of card 0, then card 1, ...
    int Used = 0;
    TRandomSource& After;
};

// Checks that the 36 numbers are each card once.
bool IsWholeDeck(const std::array<TCard, CardCount>& deck);
