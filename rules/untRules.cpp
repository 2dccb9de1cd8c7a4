#include "rules/untRules.h"

namespace RuleTables {

const std::array<TCardMasks, 4> Beating = [] {
    std::array<TCardMasks, 4> table{};
    for (int trump = 0; trump < 4; ++trump)
        for (int b = 0; b < CardCount; ++b)
            for (int a = 0; a < CardCount; ++a)
                if (CardBeatsWithTrump(static_cast<TCard>(a), static_cast<TCard>(b), static_cast<std::uint8_t>(trump)))
                    table[trump][b] |= std::uint64_t{1} << a;
    return table;
}();

const std::array<std::uint64_t, 512> OfRanks = [] {
    std::array<std::uint64_t, 512> table{};
    for (int ranks = 0; ranks < 512; ++ranks)
        for (int c = 0; c < CardCount; ++c)
            if (ranks & (1 << CardRank(static_cast<TCard>(c))))
                table[ranks] |= std::uint64_t{1} << c;
    return table;
}();

}  // namespace RuleTables

bool RankOnTable(const TBoutView& bout, int rank)
{
    for (const TCard c : bout.Table)
        if (CardRank(c) == rank)
            return true;
    return false;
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
