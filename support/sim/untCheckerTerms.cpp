// The words the rule checker's messages are made of, and its look-ups in the
// engine's holders and in its own rules state.
#include "support/sim/untCheckerTerms.h"

#include <bit>

#include "base/untCodePage.h"

std::string CardText(TCard card)
{
    // The short name passes through the OEM code page on its way to the UTF-8 the messages use.
    return OemToUtf8(ToOem(CardShortName(card)));
}

std::string HolderName(std::uint8_t id)
{
    // Seats are tested first, so the switch only sees the shared holders and unknown ids.
    if (IsSeat(id))
        return SeatName(id);
    switch (id) {
    case hDeck:
        return "the deck";
    case hDiscard:
        return "the discard pile";
    case hTable:
        return "the table";
    default:
        // An unknown id still gets a name with its number, so a message about a bad id can show
        // it.
        return "holder " + std::to_string(id);
    }
}

std::string CardName(TCard card)
{
    // Numbers from CardCount up are shown bare, with no name looked up.
    if (card >= CardCount)
        return "card " + std::to_string(card);
    return CardText(card) + " (" + std::to_string(card) + ")";
}

std::string SeatName(std::uint8_t seat)
{
    return "seat " + std::to_string(seat);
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
    // Same suit: the higher rank wins. Different suits: a wins only when it is trump. With hearts
    // as trump, a six of hearts beats an ace of clubs, and no club beats any heart.
    if (CardSuit(a) == CardSuit(b))
        return CardRank(a) > CardRank(b);
    return CardSuit(a) == trump;
}

bool RankAmong(TCard card, const std::array<TCard, CardCount>& cards, std::int32_t n)
{
    // Only the first n cards are looked at, so an n of zero or less gives false.
    for (std::int32_t i = 0; i < n; ++i)
        if (CardRank(cards[i]) == CardRank(card))
            return true;
    return false;
}

const TCardHolder* HolderById(std::uint8_t id)
{
    if (IsSeat(id))
        return Gamers[id].get();
    switch (id) {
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
    // The scan stops at CardCount even if Count were larger.
    for (std::int32_t i = 0; i < holder->Count && i < CardCount; ++i)
        if (holder->Cards[i] == card)
            return true;
    return false;
}

std::uint8_t HolderOf(TCard card)
{
    // The lowest id that holds the card wins; a null holder from HolderById counts as not holding
    // it.
    for (std::uint8_t id = 0; id < HolderCount; ++id)
        if (Holds(id, card))
            return id;
    return hNone;
}

std::uint8_t PlaceOf(const TRulesState& game, TCard card)
{
    // Seats come first, then the discard pile and the table; the deck is what is left.
    const TCardSet bit = CardBit(card);
    for (std::uint8_t seat = 0; seat < SeatCount; ++seat)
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
    // Each pass of the loop clears the lowest set bit (set & (set - 1)), and countr_zero gives
    // that card's number: 0b1010 places cards 1 and 3.
    const auto place = [&](TCardSet set, std::uint8_t id) {
        placed |= set;
        for (; set; set &= set - 1)
            where[std::countr_zero(set)] = id;
    };
    for (std::uint8_t seat = 0; seat < SeatCount; ++seat)
        place(game.Hands[seat], seat);
    place(game.Discard, hDiscard);
    place(game.TableSet(), hTable);
    // The deck is everything no other holder has, so every card of WholeDeck gets an entry.
    place(WholeDeck & ~placed, hDeck);
    return where;
}

std::array<TCardSet, HolderCount> HoldersOf(const TRulesState& game)
{
    std::array<TCardSet, HolderCount> sets{};
    // A seat's id is its seat number, so hands go straight into their slots.
    for (int seat = 0; seat < SeatCount; ++seat)
        sets[seat] = game.Hands[seat];
    sets[hDiscard] = game.Discard;
    sets[hTable] = game.TableSet();
    TCardSet placed = 0;
    for (const TCardSet set : sets)
        placed |= set;
    // Every card lies somewhere: the rest are in the deck.
    sets[hDeck] = WholeDeck & ~placed;
    return sets;
}

TGameState StateOfPhase(TPhase phase)
{
    // Indexed by the phase's value, so the entries must stay in TPhase's order.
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
    // Any pair not listed, such as gsDefend to gsTake, counts as Pass.
    return TMoveKind::Pass;
}
