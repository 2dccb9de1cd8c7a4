// The settings' defaults and the two values held in another form.
#include <gtest/gtest.h>

#include "settings/untOptions.h"

namespace {

TEST(Settings, DefaultsAtStartAndAfterReset)
{
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(mGamerCard, 6);
        EXPECT_EQ(ZaRazStart, 3);
        EXPECT_TRUE(HintBySelecting);
        EXPECT_TRUE(AskBreakGame);
        EXPECT_EQ(SortMode, 4);
        EXPECT_EQ(Table, 128u);
        EXPECT_EQ(Ramka, 16711935u);
        EXPECT_TRUE(TopOnStart);
        EXPECT_TRUE(AnimateMoving);
        EXPECT_EQ(FrameTime, 40);
        EXPECT_EQ(MoveVelocity, 400);
        EXPECT_TRUE(AnimatePerevorot);
        EXPECT_EQ(mIntTrans, 12);
        EXPECT_TRUE(AnimateSelecting);
        EXPECT_TRUE(SoundEnabled);
        EXPECT_TRUE(AutoOnFly);
        EXPECT_EQ(MouseStopDelay, 1);
        EXPECT_FALSE(AutoOnSelfFly);
        EXPECT_FALSE(Spy);
        // Change everything, then reset.
        mGamerCard = 9, ZaRazStart = 1, HintBySelecting = false, AskBreakGame = false, SortMode = smUnsorted;
        Table = 1, Ramka = 2, TopOnStart = false, AnimateMoving = false, FrameTime = 5, MoveVelocity = 7;
        AnimatePerevorot = false, mIntTrans = 1, AnimateSelecting = false, SoundEnabled = false;
        AutoOnFly = false, MouseStopDelay = 3, AutoOnSelfFly = true, Spy = true;
        ResetSettings();
    }
}

TEST(Settings, DefaultNames)
{
    EXPECT_EQ(DefaultNames[0], "Неизвестный");
    EXPECT_EQ(DefaultNames[1], "Бивис");
    EXPECT_EQ(DefaultNames[2], "Батхед");
}

TEST(Settings, SortModeFromTheFourViewKeys)
{
    // doSort, byMast, otdelKozir -> mode; "by rank" is whatever is not by suit.
    const std::tuple<bool, bool, bool, int> cases[] = {
        {false, true, true, 0}, {false, false, false, 0}, {true, true, false, 1}, {true, false, false, 2},
        {true, true, true, 3},  {true, false, true, 4},
    };
    for (const auto& [doSort, byMast, otdel, mode] : cases)
        EXPECT_EQ(SortModeFromKeys(doSort, byMast, otdel), mode) << doSort << byMast << otdel;
}

TEST(Settings, FramesPerSecondConvertBothWaysExactlyInTheDialogRange)
{
    EXPECT_EQ(FrameTimeFromCadrSec(25), 40);
    EXPECT_EQ(CadrSecFromFrameTime(40), 25);
    EXPECT_EQ(FrameTimeFromCadrSec(30), 33);
    EXPECT_EQ(CadrSecFromFrameTime(33), 30);
    EXPECT_EQ(FrameTimeFromCadrSec(7), 142);
    EXPECT_EQ(CadrSecFromFrameTime(142), 7);
    for (int fps = 1; fps <= 30; ++fps)
        EXPECT_EQ(CadrSecFromFrameTime(FrameTimeFromCadrSec(fps)), fps) << fps;
    EXPECT_EQ(FrameTimeFromCadrSec(0), 0);
    EXPECT_EQ(CadrSecFromFrameTime(-3), 0);
}

}  // namespace
