// The rules of a bout as pure functions over a small view of it: which card
// may lead or be added, which may be thrown in to a defender who takes, which
// beats the last attack card, whether the attack goes on, and the seat order.
// The engine builds the view from its holders; the computer players get one
// filled in before every decision, so both ask the same rules and neither
// needs the other.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "base/untTypes.h"

// The table never holds more than six covered pairs during an attack.
inline constexpr int TableLimit = 12;

// What the rules need to know of a bout.
struct TBoutView {
    std::uint8_t Trump = 0;
    // The table's cards in the order they were played: each attack card is
    // followed by the card that covers it, so the last card is the one to beat
    // while the defender defends.
    std::span<const TCard> Table;
    // Cards in the defender's hand.
    std::int32_t DefenderCount = 0;
};

// Whether a card of the rank lies on the table.
bool RankOnTable(const TBoutView& bout, int rank);

// The attacker may pass once the table holds a card; the leader of a bout
// must lead.
inline bool CanPassAttack(const TBoutView& bout)
{
    return !bout.Table.empty();
}
// A card leads onto an empty table; after that only a rank already on the
// table may be added.
bool CanAttack(const TBoutView& bout, TCard card);
// A card thrown in to a defender who takes must match a rank on the table.
bool CanThrowIn(const TBoutView& bout, TCard card);
// The defender covers the last card on the table with a higher card of its
// suit or with a trump.
bool CanDefend(const TBoutView& bout, TCard card);

// The same rules over sets of cards, one bit per card number, for a player
// who asks them millions of times a second: the cards that beat `card`
// (CanDefend's rule), and the cards of the ranks in `ranks`, one bit per
// rank (CanAttack's and CanThrowIn's rule once the table holds cards).
// (In the header, as the searching player asks them in its inner loop.)
namespace RuleTables {
using TCardMasks = std::array<std::uint64_t, CardCount>;
// For each trump suit, the cards that beat each card.
extern const std::array<TCardMasks, 4> Beating;
// For each set of ranks, its cards.
extern const std::array<std::uint64_t, 512> OfRanks;
}  // namespace RuleTables
inline std::uint64_t CardsBeating(TCard card, std::uint8_t trump)
{
    return RuleTables::Beating[trump & 3][card];
}
inline std::uint64_t CardsOfRanks(std::uint16_t ranks)
{
    return RuleTables::OfRanks[ranks & 511];
}
inline std::uint16_t RankBit(TCard card) { return static_cast<std::uint16_t>(1u << CardRank(card)); }

// After a cover: the attackers may add more while the table holds fewer than
// six pairs and the defender still holds cards; otherwise the bout is decided.
inline bool AttackGoesOn(const TBoutView& bout)
{
    return static_cast<int>(bout.Table.size()) < TableLimit && bout.DefenderCount > 0;
}
// How many cards may be thrown in to a defender who gives up holding `count`
// cards: one fewer than he held.
inline std::int32_t ThrowInAllowance(std::int32_t defenderCount)
{
    return defenderCount - 1;
}

// The seats as the seat order sees them.
struct TSeatsView {
    std::int32_t NumPlayers = SeatCount;
    std::array<std::int32_t, SeatCount> Counts{};  // cards in each seat's hand
    std::array<bool, SeatCount> Passed{};          // the seat has passed in this series
    std::uint8_t Attacker = 0, Defender = 0;
};

// The first seat after `start` that holds cards, -1 when none but perhaps
// `start` does. A start outside the seats searches from the last seat, so
// that seat 0 comes first.
constexpr int NextPlayer(const TSeatsView& seats, int start)
{
    const int n = seats.NumPlayers;
    if (start < 0 || start >= n)
        start = n - 1;
    for (int step = 1; step < n; ++step) {
        const int seat = (start + step) % n;
        if (seats.Counts[seat] > 0)
            return seat;
    }
    return -1;
}

// The next seat after `start` that may add a card: it holds cards, is neither
// the attacker nor the defender and has not passed; -1 when there is none.
constexpr int NextThrower(const TSeatsView& seats, int start)
{
    int seat = start;
    for (int step = 0; step < seats.NumPlayers; ++step) {
        seat = NextPlayer(seats, seat);
        if (seat >= 0 && seat != seats.Defender && seat != seats.Attacker && !seats.Passed[seat])
            return seat;
    }
    return -1;
}

// Whether every seat but the defender that holds cards has passed.
constexpr bool AllPassed(const TSeatsView& seats)
{
    for (int seat = 0; seat < seats.NumPlayers; ++seat)
        if (seat != seats.Defender && seats.Counts[seat] > 0 && !seats.Passed[seat])
            return false;
    return true;
}

// The same seat order over the seats as two masks, one bit per seat: which
// seats hold cards and which have passed. The play-outs ask it at every pass
// and every new bout, where building the view would count every hand; the
// answers come from tables the functions above fill in, one entry for each
// mask, so both forms follow the same rules. The attacker, the defender and
// the seat NextThrower starts from are seats.
struct TSeatMasks {
    std::uint8_t Holders = 0, Passed = 0;
    std::uint8_t Attacker = 0, Defender = 0;
};
// How many masks of the seats there are, and the mask of every seat.
inline constexpr int SeatMaskCount = 1 << SeatCount;
inline constexpr int AllSeatsMask = SeatMaskCount - 1;
static_assert(SeatCount <= 8, "a mask of the seats is a byte");

namespace RuleTables {
// The view the masks stand for: a seat holding cards holds one.
constexpr TSeatsView ViewOf(int holders, int passed, int attacker, int defender)
{
    TSeatsView seats;
    for (int seat = 0; seat < SeatCount; ++seat) {
        seats.Counts[seat] = (holders >> seat) & 1;
        seats.Passed[seat] = ((passed >> seat) & 1) != 0;
    }
    seats.Attacker = static_cast<std::uint8_t>(attacker);
    seats.Defender = static_cast<std::uint8_t>(defender);
    return seats;
}
// NextPlayer by [start][holders]; start SeatCount stands for one outside
// the seats.
inline constexpr auto NextHolder = [] {
    std::array<std::array<std::int8_t, SeatMaskCount>, SeatCount + 1> table{};
    for (int start = 0; start <= SeatCount; ++start)
        for (int holders = 0; holders < SeatMaskCount; ++holders)
            table[start][holders] = static_cast<std::int8_t>(NextPlayer(ViewOf(holders, 0, 0, 0), start));
    return table;
}();
// The index of a pair of masks in the tables below: the holders' mask,
// then the passed seats' mask, side by side.
constexpr int PairOfMasks(int holders, int passed)
{
    return (holders & AllSeatsMask) * SeatMaskCount + (passed & AllSeatsMask);
}
inline constexpr int PairsOfMasks = SeatMaskCount * SeatMaskCount;
// NextThrower by [start][attacker][defender][PairOfMasks(holders, passed)].
inline constexpr auto NextAdder = [] {
    using TByPairs = std::array<std::int8_t, PairsOfMasks>;
    std::array<std::array<std::array<TByPairs, SeatCount>, SeatCount>, SeatCount> table{};
    for (int start = 0; start < SeatCount; ++start)
        for (int attacker = 0; attacker < SeatCount; ++attacker)
            for (int defender = 0; defender < SeatCount; ++defender)
                for (int masks = 0; masks < PairsOfMasks; ++masks)
                    table[start][attacker][defender][masks] = static_cast<std::int8_t>(NextThrower(
                        ViewOf(masks >> SeatCount, masks & AllSeatsMask, attacker, defender), start));
    return table;
}();
// AllPassed by [defender][PairOfMasks(holders, passed)].
inline constexpr auto AllHavePassed = [] {
    std::array<std::array<bool, PairsOfMasks>, SeatCount> table{};
    for (int defender = 0; defender < SeatCount; ++defender)
        for (int masks = 0; masks < PairsOfMasks; ++masks)
            table[defender][masks] = AllPassed(ViewOf(masks >> SeatCount, masks & AllSeatsMask, 0, defender));
    return table;
}();
}  // namespace RuleTables

inline int NextPlayer(const TSeatMasks& seats, int start)
{
    const unsigned from = static_cast<unsigned>(start) < SeatCount ? static_cast<unsigned>(start) : SeatCount;
    return RuleTables::NextHolder[from][seats.Holders & AllSeatsMask];
}
inline int NextThrower(const TSeatMasks& seats, int start)
{
    const int masks = RuleTables::PairOfMasks(seats.Holders, seats.Passed);
    return RuleTables::NextAdder[start][seats.Attacker][seats.Defender][masks];
}
inline bool AllPassed(const TSeatMasks& seats)
{
    return RuleTables::AllHavePassed[seats.Defender][RuleTables::PairOfMasks(seats.Holders, seats.Passed)];
}
