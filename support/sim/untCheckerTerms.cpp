// The words the rule checker's messages are made of, and its look-ups in the
// engine's holders and in its own rules state.
#include "support/sim/untCheckerTerms.h"

#include <bit>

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

std::uint8_t PlaceOf(const TRulesState& game, TCard card)
{
    const TCardSet bit = CardBit(card);
    for (std::uint8_t seat = hHuman; seat <= hRight; ++seat)
        if (game.Hands[seat] & bit)
            return seat;
    if (game.Discard & bit)
        return hDiscard;
    if (game.TableSet() & bit)
        return hTable;
    // Every card lies somewhere: the rest are in the deck.
    return card < CardCount ? std::uint8_t{hDeck} : std::uint8_t{hNone};
}

std::array<std::uint8_t, CardCount> PlacesOf(const TRulesState& game)
{
    std::array<std::uint8_t, CardCount> where{};
    TCardSet placed = 0;
    const auto place = [&](TCardSet set, std::uint8_t id) {
        placed |= set;
        for (; set; set &= set - 1)
            where[std::countr_zero(set)] = id;
    };
    for (std::uint8_t seat = hHuman; seat <= hRight; ++seat)
        place(game.Hands[seat], seat);
    place(game.Discard, hDiscard);
    place(game.TableSet(), hTable);
    place(WholeDeck & ~placed, hDeck);
    return where;
}

std::array<TCardSet, 6> HoldersOf(const TRulesState& game)
{
    std::array<TCardSet, 6> sets{game.Hands[hHuman], game.Hands[hLeft], game.Hands[hRight], 0, game.Discard,
                                 game.TableSet()};
    sets[hDeck] = WholeDeck & ~(sets[hHuman] | sets[hLeft] | sets[hRight] | sets[hDiscard] | sets[hTable]);
    return sets;
}

TGameState StateOfPhase(TPhase phase)
{
    static constexpr std::array<TGameState, 6> States{gsAttack, gsDefend, gsThrowIn, gsDecide, gsTake, gsOver};
    return States[static_cast<int>(phase)];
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
