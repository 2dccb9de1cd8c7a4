/*
 * Answers the rule questions of a bout from views of the table and the seats: which card may open,
 * join or beat, whether the attack goes on, and which seat acts next. Seat walks go by rising
 * index, wrap around and skip seats holding no cards.
 */
#include "game/untRules.h"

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
    // Only the last card laid on the table can be beaten, and an empty table has nothing to
    // defend.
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
    // An out-of-range start becomes the last seat, so the walk begins at seat 0: with three seats,
    // start -1 yields seat 0 if it holds cards.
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
