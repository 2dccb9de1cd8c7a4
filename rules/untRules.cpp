#include "rules/untRules.h"

namespace {

using TCardMasks = std::array<std::uint64_t, CardCount>;

// For each trump suit, the cards that beat each card.
const std::array<TCardMasks, 4> Beating = [] {
    std::array<TCardMasks, 4> table{};
    for (int trump = 0; trump < 4; ++trump)
        for (int b = 0; b < CardCount; ++b)
            for (int a = 0; a < CardCount; ++a)
                if (CardBeatsWithTrump(static_cast<TCard>(a), static_cast<TCard>(b), static_cast<std::uint8_t>(trump)))
                    table[trump][b] |= std::uint64_t{1} << a;
    return table;
}();

// For each set of ranks, its cards.
const std::array<std::uint64_t, 512> OfRanks = [] {
    std::array<std::uint64_t, 512> table{};
    for (int ranks = 0; ranks < 512; ++ranks)
        for (int c = 0; c < CardCount; ++c)
            if (ranks & (1 << CardRank(static_cast<TCard>(c))))
                table[ranks] |= std::uint64_t{1} << c;
    return table;
}();

}  // namespace

std::uint64_t CardsBeating(TCard card, std::uint8_t trump)
{
    return Beating[trump & 3][card];
}

std::uint64_t CardsOfRanks(std::uint16_t ranks)
{
    return OfRanks[ranks & 511];
}

bool RankOnTable(const TBoutView& bout, int rank)
{
    for (const TCard c : bout.Table)
        if (CardRank(c) == rank)
            return true;
    return false;
}

bool CanPassAttack(const TBoutView& bout)
{
    return !bout.Table.empty();
}

bool CanAttack(const TBoutView& bout, TCard card)
{
    return bout.Table.empty() || RankOnTable(bout, CardRank(card));
}

bool CanThrowIn(const TBoutView& bout, TCard card)
{
    return RankOnTable(bout, CardRank(card));
}

bool CanDefend(const TBoutView& bout, TCard card)
{
    return !bout.Table.empty() && CardBeatsWithTrump(card, bout.Table.back(), bout.Trump);
}

bool AttackGoesOn(const TBoutView& bout)
{
    return static_cast<int>(bout.Table.size()) < TableLimit && bout.DefenderCount > 0;
}

std::int32_t ThrowInAllowance(std::int32_t defenderCount)
{
    return defenderCount - 1;
}

int NextPlayer(const TSeatsView& seats, int start)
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

int NextThrower(const TSeatsView& seats, int start)
{
    int seat = start;
    for (int step = 0; step < seats.NumPlayers; ++step) {
        seat = NextPlayer(seats, seat);
        if (seat >= 0 && seat != seats.Defender && seat != seats.Attacker && !seats.Passed[seat])
            return seat;
    }
    return -1;
}

bool AllPassed(const TSeatsView& seats)
{
    for (int seat = 0; seat < seats.NumPlayers; ++seat)
        if (seat != seats.Defender && seats.Counts[seat] > 0 && !seats.Passed[seat])
            return false;
    return true;
}
