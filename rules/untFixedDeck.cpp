#include "rules/untFixedDeck.h"

#include "rules/untHolders.h"

TFixedDeck::TFixedDeck(const std::array<TCard, CardCount>& deck, int w, int h, TRandomSource& after) : After(after)
{
    const TRect area = DeckArea(w, h);
    // The k-th card of the deck lies k pixels right of the deck's corner:
    // distances 0, 1, 4, 9, ... keep the order, and every spot stays inside
    // the ranges the shuffle draws from on a table of the usual size.
    for (int k = 0; k < CardCount; ++k) {
        Draws[deck[k] * 2] = area.Left + k;
        Draws[deck[k] * 2 + 1] = area.Top;
    }
}

int TFixedDeck::Next(int n)
{
    if (Used < static_cast<int>(Draws.size())) {
        const int value = Draws[Used++];
        if (value < n)
            return value;
    }
    return After.Next(n);
}

bool IsWholeDeck(const std::array<TCard, CardCount>& deck)
{
    std::array<bool, CardCount> seen{};
    for (const TCard card : deck) {
        if (card >= CardCount || seen[card])
            return false;
        seen[card] = true;
    }
    return true;
}
