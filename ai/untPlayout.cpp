#include "ai/untPlayout.h"

namespace {


// The cheapest of the cards to give away: the lowest plain card, a trump
// only when there is no plain one; the lowest card number among equals.
// cmPass when there is none.
TCompactMove Cheapest(TCardSet cards, std::uint8_t trump)
{
    if (!cards)
        return cmPass;
    const TCardSet plain = cards & ~(TCardSet{0x1FF} << (trump * 9));
    const TCardSet pool = plain ? plain : cards;
    // The suits folded onto each other: one bit per rank held.
    const auto ranks = static_cast<std::uint16_t>((pool | pool >> 9 | pool >> 18 | pool >> 27) & 0x1FF);
    const TCardSet lowest = pool & CardsOfRanks(static_cast<std::uint16_t>(ranks & -ranks));
    return static_cast<TCompactMove>(std::countr_zero(lowest));
}

// A card worth adding to an attack or throwing in: a plain card, and while
// the deck still deals, a low one.
bool WorthGiving(const TRulesState& game, TCompactMove card)
{
    if (card == cmPass || CardSuit(static_cast<TCard>(card)) == game.Trump)
        return false;
    return game.DeckCount == 0 || CardRank(static_cast<TCard>(card)) <= 4;
}

// One move in this many is any legal move, so that the play-outs of one
// position do not all run the same way. Measured against the players' own
// decisions, play-outs this loose judge moves better than steadier ones
// (one in sixteen) or far looser ones (one in two).
constexpr int SlipOneIn = 8;

}  // namespace

TCompactMove RandomMove(const TRulesState& game, TFastRandom& random)
{
    switch (game.State) {
    case TPhase::Decide:
        return random.Below(2) ? cmTake : cmDiscard;
    case TPhase::Take:
        return cmTake;
    default:
        break;
    }
    const TCountedCards cards(game.PlayableCards());
    const int n = cards.Size();
    int pick = random.Below(n + (game.MayPass() ? 1 : 0));
    if (pick == n)
        return cmPass;
    return static_cast<TCompactMove>(cards.Nth(pick));
}

TCompactMove RuleOfThumbMove(const TRulesState& game, TFastRandom& random)
{
    if (game.State == TPhase::Take)
        return cmTake;
    if (random.Below(SlipOneIn) == 0)
        return RandomMove(game, random);
    const TCompactMove card = Cheapest(game.PlayableCards(), game.Trump);
    switch (game.State) {
    case TPhase::Attack:
        return game.TableCount == 0 || WorthGiving(game, card) ? card : cmPass;
    case TPhase::ThrowIn:
        return WorthGiving(game, card) ? card : cmPass;
    case TPhase::Defend:
        return card;  // the cheapest card that beats, or give up
    default:
        return cmDiscard;
    }
}

namespace {

// A loop of its own for each policy, with the generator in a copy of its
// own: through the reference every draw's store might change the hands as
// far as the compiler knows, and each move would read them again.
template <TCompactMove (*Move)(const TRulesState&, TFastRandom&)>
std::uint8_t PlayOutBy(TRulesState& game, TFastRandom& random)
{
    TFastRandom draws = random;
    for (int step = 0; step < PlayoutMoveLimit && !game.Over(); ++step)
        game.Play(Move(game, draws));
    random = draws;
    return game.Over() ? game.Loser : std::uint8_t{hNone};
}

}  // namespace

std::uint8_t PlayOut(TRulesState& game, TFastRandom& random, TPlayoutPolicy policy)
{
    return policy == TPlayoutPolicy::Random ? PlayOutBy<RandomMove>(game, random)
                                            : PlayOutBy<RuleOfThumbMove>(game, random);
}
