// The holder ids follow from the number of seats: seat s's hand is holder s,
// the piles come after the seats, and every id below HolderCount names
// exactly one holder, so that arrays indexed by holder id hold them all.
#include <gtest/gtest.h>

#include <iterator>

#include "base/untTypes.h"

namespace {

constexpr int Piles[] = {hDeck, hDiscard, hTable};

constexpr bool PilesAreHoldersBesideTheSeats()
{
    for (const int pile : Piles)
        if (IsSeat(pile) || pile < 0 || pile >= HolderCount)
            return false;
    return true;
}

// Checked by the compiler as well: a change of SeatCount that made a pile's id
// a seat's, or left it outside the holder arrays, stops the build here.
static_assert(PilesAreHoldersBesideTheSeats());
static_assert(std::size(Piles) == HolderCount - SeatCount, "the ids after the seats are the piles'");
static_assert(!IsSeat(hNone) && hNone >= HolderCount, "hNone is no holder");

TEST(HolderIds, PilesAreNoSeatsAndLieBelowHolderCount)
{
    for (const int pile : Piles) {
        EXPECT_FALSE(IsSeat(pile)) << pile;
        EXPECT_GE(pile, 0) << pile;
        EXPECT_LT(pile, HolderCount) << pile;
        for (int seat = 0; seat < SeatCount; ++seat)
            EXPECT_NE(pile, seat) << "pile " << pile;
    }
}

TEST(HolderIds, EveryIdBelowHolderCountNamesOneHolder)
{
    for (int id = 0; id < HolderCount; ++id) {
        int holders = IsSeat(id) ? 1 : 0;
        for (const int pile : Piles)
            holders += pile == id ? 1 : 0;
        EXPECT_EQ(holders, 1) << "id " << id;
    }
}

TEST(HolderIds, IsSeatHoldsForTheSeatsAlone)
{
    const struct {
        int Id;
        bool Seat;
    } cases[] = {
        {-1, false}, {hHuman, true}, {hLeft, true}, {hRight, true}, {SeatCount - 1, true},
        {SeatCount, false}, {hDeck, false}, {hTable, false}, {HolderCount, false}, {hNone, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsSeat(c.Id), c.Seat) << "id " << c.Id;
}

TEST(HolderIds, ForEverySeatGivesEachSeatTheValue)
{
    const auto levels = ForEverySeat<signed char>(-1);
    ASSERT_EQ(static_cast<int>(levels.size()), SeatCount);
    for (const signed char level : levels)
        EXPECT_EQ(level, -1);
}

}  // namespace
