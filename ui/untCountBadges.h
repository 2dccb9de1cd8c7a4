// Small badges with the number of cards in each computer player's hand, in
// the deck and on the discard pile, on the top card of each. They follow the
// holders, which count a card from the moment it starts flying to them.
#pragma once

#include <QLabel>
#include <array>

#include "base/untTypes.h"
#include "ui/untTableScale.h"

class TCountBadges {
public:
    // Left hand, right hand, deck, discard pile.
    std::array<QLabel*, 4> Labels{};

    void Create(QWidget* parent);
    // The counts of the game in progress at the window's scale; all hidden
    // when no game runs or shown is false. tableTop is the table's top in
    // the client's design coordinates.
    void Update(const TTableScale& scale, int tableTop, bool shown);

private:
    double Factor = 0;  // the scale the labels' fonts were set for
};
