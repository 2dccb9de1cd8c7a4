// A set of cards counted byte by byte has the set's size. (Its card at a
// place is NthCard's, tested with the other card sets.)
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "rules/untRulesState.h"

namespace {

TEST(CountedCards, TheSizeIsTheSetsSize)
{
    std::mt19937_64 random(9);
    std::vector<TCardSet> sets{0, WholeDeck, 1, TCardSet{1} << 35, 0xFF00, 0xF0000000F0ULL};
    for (int i = 0; i < 1000; ++i)
        sets.push_back(random() & WholeDeck & (i % 2 ? random() : ~TCardSet{0}));
    for (const TCardSet set : sets)
        ASSERT_EQ(TCountedCards(set).Size(), CardsIn(set)) << std::hex << set;
}

}  // namespace
