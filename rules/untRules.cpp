/*
 * Builds, once at start-up, bit tables from CardBeatsWithTrump and CardRank that the searching
 * player uses in place of the rule functions. Because the tables come from the same rules, both
 * forms give the same answers. The rule functions below check the bout view's table card by card.
 */
#include "rules/untRules.h"

namespace RuleTables {

// Bit a of table[trump][b] is set when card a beats card b under that trump, so a hand ANDed with
// CardsBeating(b) gives its covers of b.
const std::array<TCardMasks, 4> Beating = [] {
    std::array<TCardMasks, 4> table{};
    for (int trump = 0; trump < 4; ++trump)
        for (int b = 0; b < CardCount; ++b)
            for (int a = 0; a < CardCount; ++a)
                if (CardBeatsWithTrump(static_cast<TCard>(a), static_cast<TCard>(b), static_cast<std::uint8_t>(trump)))
                    table[trump][b] |= std::uint64_t{1} << a;
    return table;
}();

// One entry for each set of the nine ranks; for example, ranks 0b101 gives every card of rank 0 or
// rank 2.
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
