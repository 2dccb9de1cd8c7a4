// A person at the headless table: when it is the human's turn, one click
// recorded as the window would record it. Shared by the engine's tests.
#pragma once

#include "engine/untGame.h"

namespace person {

inline TRect CentreOf(const TRect& r)
{
    const int x = (r.Left + r.Right) / 2, y = (r.Top + r.Bottom) / 2;
    return {x, y, x + 1, y + 1};
}

// Clicks for the human as a person would: the first card that may be played,
// else the deck to pass (or, when defending, a card on the table to give up);
// the deck again to send a covered table to the discard pile.
inline void ClickForTheHuman()
{
    if (!GameRunning || CardGame.ClickPending || !Gamers[0] || !CardGame.HumansTurn())
        return;
    const std::uint8_t state = CardGame.State;
    const TGamer& hand = *Gamers[0];
    auto click = [](int card, const TRect& where) {
        const TRect c = CentreOf(where);
        CardGame.ClickCardAt = static_cast<std::int8_t>(card);
        CardGame.ClickX = c.Left;
        CardGame.ClickY = c.Top;
        CardGame.ClickPending = true;
    };
    if (state != gsDecide) {
        for (int p = 0; p < hand.Count; ++p) {
            if (CardGame.HumanMayPlay(p))
                return click(hand.Cards[p], CardSprites[hand.Cards[p]].Place);
        }
    }
    if (state == gsDefend) {
        const TCard last = TableHolder->Cards[TableHolder->Count - 1];
        return click(last, CardSprites[last].Place);
    }
    click(-1, Deck->Area);
}

}  // namespace person
