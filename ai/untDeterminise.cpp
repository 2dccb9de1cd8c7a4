#include "ai/untDeterminise.h"

#include <utility>

namespace {

// The cards of the set in a random order; returns how many.
int Shuffled(TCardSet set, std::array<TCard, CardCount>& out, TFastRandom& random)
{
    int n = 0;
    for (; set; set &= set - 1) {
        out[n] = static_cast<TCard>(std::countr_zero(set));
        const int j = random.Below(n + 1);
        std::swap(out[n], out[j]);
        ++n;
    }
    return n;
}

}  // namespace

std::uint8_t KnownPlace(const TSeenGame& seen, TCard card)
{
    const TRulesState& game = seen.Game;
    const TCardSet bit = CardBit(card);
    if (game.Hands[seen.Seat] & bit)
        return seen.Seat;
    if (game.TableSet() & bit)
        return hTable;
    if (game.Discard & bit)
        return hDiscard;
    const std::uint8_t where = seen.Knowledge[card];
    // A hidden card cannot be where the seat sees all there is.
    if (where == seen.Seat || where == hTable || where == hDiscard)
        return Unknown;
    return where;
}

TDealer::TDealer(const TSeenGame& seen) : Seen(seen)
{
    const TRulesState& game = seen.Game;
    const TCardSet open = game.Hands[seen.Seat] | game.TableSet() | game.Discard;
    for (int seat = 0; seat < SeatCount; ++seat)
        Room[seat] = seat == seen.Seat ? 0 : seen.Counts[seat];
    Room[hDeck] = game.DeckCount;
    for (int c = 0; c < CardCount; ++c) {
        const auto card = static_cast<TCard>(c);
        if (open & CardBit(card))
            continue;
        const std::uint8_t where = KnownPlace(seen, card);
        if (where <= hDeck && Room[where] > 0)
            Known[where] |= CardBit(card);
        else
            Unknown |= CardBit(card);
    }
}

TRulesState TDealer::Deal(TFastRandom& random) const
{
    TRulesState game = Seen.Game;
    std::array<TCard, CardCount> cards{};
    TCardSet rest = Unknown;
    std::array<std::int32_t, Places> room = Room;
    std::array<TCardSet, Places> placed{};
    for (int h = 0; h <= hDeck; ++h) {
        if (CardsIn(Known[h]) <= room[h]) {
            placed[h] = Known[h];
        } else {
            // More cards are named for the holder than it has: a random
            // choice of them stays, the others are dealt with the rest.
            const int n = Shuffled(Known[h], cards, random);
            for (int i = 0; i < n; ++i)
                (i < room[h] ? placed[h] : rest) |= CardBit(cards[i]);
        }
        room[h] -= CardsIn(placed[h]);
    }
    for (int seat = 0; seat < SeatCount; ++seat)
        game.Hands[seat] |= placed[seat];

    // The rest fills the hands and then the deck, above its known bottom.
    const int n = Shuffled(rest, cards, random);
    int next = 0;
    for (int seat = 0; seat < SeatCount; ++seat)
        for (; room[seat] > 0 && next < n; --room[seat])
            game.Hands[seat] |= CardBit(cards[next++]);
    int d = 0;
    for (TCardSet bottom = placed[hDeck]; bottom; bottom &= bottom - 1)
        game.Deck[d++] = static_cast<TCard>(std::countr_zero(bottom));
    while (next < n && d < game.DeckCount)
        game.Deck[d++] = cards[next++];
    game.DeckCount = static_cast<std::int8_t>(d);
    return game;
}
