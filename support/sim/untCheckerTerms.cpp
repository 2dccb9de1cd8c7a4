// The words the rule checker's messages are made of, and its look-ups in the
// engine's holders.
#include "support/sim/untCheckerTerms.h"

#include "base/untCodePage.h"

namespace {

constexpr std::array<const char*, 6> HolderNames{"seat 0", "seat 1", "seat 2", "the deck", "the discard pile",
                                                 "the table"};

}  // namespace

std::string CardText(TCard card)
{
    return OemToUtf8(ToOem(CardShortName(card)));
}

std::string HolderName(std::uint8_t id)
{
    return id < HolderNames.size() ? HolderNames[id] : "holder " + std::to_string(id);
}

std::string CardName(TCard card)
{
    if (card >= CardCount)
        return "card " + std::to_string(card);
    return CardText(card) + " (" + std::to_string(card) + ")";
}

std::string SeatName(std::uint8_t seat)
{
    return "seat " + std::to_string(seat);
}

bool IsSeat(std::uint8_t id)
{
    return id <= hRight;
}

std::string Named(const TMove& move)
{
    std::string text = MoveText(move);
    if (move.Card < CardCount)
        text += " (" + CardText(move.Card) + ")";
    return text;
}

bool CarriesCard(TMoveKind kind)
{
    return kind != TMoveKind::Pass && kind != TMoveKind::GiveUp;
}

bool Beats(TCard a, TCard b, std::uint8_t trump)
{
    if (CardSuit(a) == CardSuit(b))
        return CardRank(a) > CardRank(b);
    return CardSuit(a) == trump;
}

bool RankAmong(TCard card, const std::array<TCard, CardCount>& cards, std::int32_t n)
{
    for (std::int32_t i = 0; i < n; ++i)
        if (CardRank(cards[i]) == CardRank(card))
            return true;
    return false;
}

const TCardHolder* HolderById(std::uint8_t id)
{
    switch (id) {
    case hHuman:
    case hLeft:
    case hRight:
        return Gamers[id].get();
    case hDeck:
        return Deck.get();
    case hDiscard:
        return Discard.get();
    case hTable:
        return TableHolder.get();
    default:
        return nullptr;
    }
}

bool Holds(std::uint8_t id, TCard card)
{
    const TCardHolder* holder = HolderById(id);
    if (!holder)
        return false;
    for (std::int32_t i = 0; i < holder->Count && i < CardCount; ++i)
        if (holder->Cards[i] == card)
            return true;
    return false;
}

std::uint8_t HolderOf(TCard card)
{
    for (std::uint8_t id = hHuman; id <= hTable; ++id)
        if (Holds(id, card))
            return id;
    return hNone;
}

TMoveKind CardMoveOf(TGameState from, TGameState to)
{
    if (from == gsAttack && to == gsDefend)
        return TMoveKind::Lead;
    if (from == gsDefend && (to == gsAttack || to == gsDecide))
        return TMoveKind::Cover;
    if (from == gsThrowIn && (to == gsThrowIn || to == gsTake))
        return TMoveKind::ThrowIn;
    return TMoveKind::Pass;
}
