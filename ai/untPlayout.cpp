#include "ai/untPlayout.h"

namespace {

// How dear a card is to give away: any trump above any plain card, then by rank.
int Worth(TCard card, std::uint8_t trump)
{
    return (CardSuit(card) == trump ? 9 : 0) + CardRank(card);
}

// The cheapest of the cards; cmPass when there is none.
TCompactMove Cheapest(TCardSet cards, std::uint8_t trump)
{
    TCompactMove best = cmPass;
    for (; cards; cards &= cards - 1) {
        const auto card = static_cast<TCard>(std::countr_zero(cards));
        if (best == cmPass || Worth(card, trump) < Worth(static_cast<TCard>(best), trump))
            best = static_cast<TCompactMove>(card);
    }
    return best;
}

// A card worth adding to an attack or throwing in: a plain card, and while
// the deck still deals, a low one.
bool WorthGiving(const TCompactGame& game, TCompactMove card)
{
    if (card == cmPass || CardSuit(static_cast<TCard>(card)) == game.Trump)
        return false;
    return game.DeckCount == 0 || CardRank(static_cast<TCard>(card)) <= 4;
}

// One move in this many is any legal move, so that the play-outs of one
// position do not all run the same way.
constexpr int SlipOneIn = 16;

}  // namespace

TCompactMove RandomMove(const TCompactGame& game, TFastRandom& random)
{
    switch (game.State) {
    case TCompactState::Decide:
        return random.Below(2) ? cmTake : cmDiscard;
    case TCompactState::Take:
        return cmTake;
    default:
        break;
    }
    TCardSet cards = game.PlayableCards();
    const int n = CardsIn(cards);
    int pick = random.Below(n + (game.MayPass() ? 1 : 0));
    if (pick == n)
        return cmPass;
    for (; pick > 0; --pick)
        cards &= cards - 1;
    return static_cast<TCompactMove>(std::countr_zero(cards));
}

TCompactMove RuleOfThumbMove(const TCompactGame& game, TFastRandom& random)
{
    if (game.State == TCompactState::Take)
        return cmTake;
    if (random.Below(SlipOneIn) == 0)
        return RandomMove(game, random);
    const TCompactMove card = Cheapest(game.PlayableCards(), game.Trump);
    switch (game.State) {
    case TCompactState::Attack:
        return game.TableCount == 0 || WorthGiving(game, card) ? card : cmPass;
    case TCompactState::ThrowIn:
        return WorthGiving(game, card) ? card : cmPass;
    case TCompactState::Defend: {
        // Beat with the cheapest card, but keep a high trump while the deck deals.
        if (card != cmPass && game.DeckCount > 0 && CardSuit(static_cast<TCard>(card)) == game.Trump &&
            CardRank(static_cast<TCard>(card)) >= 6)
            return cmPass;
        return card;
    }
    default:
        return cmDiscard;
    }
}

std::uint8_t PlayOut(TCompactGame& game, TFastRandom& random, TPlayoutPolicy policy)
{
    for (int step = 0; step < PlayoutMoveLimit && !game.Over(); ++step)
        game.Play(policy == TPlayoutPolicy::Random ? RandomMove(game, random) : RuleOfThumbMove(game, random));
    return game.Over() ? game.Loser : std::uint8_t{hNone};
}
