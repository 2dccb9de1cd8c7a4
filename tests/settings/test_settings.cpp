// The settings' defaults and the two values held in another form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/untOptions.h"
#include "support/SettingsDefaults.h"

namespace {

TEST(Settings, DefaultsAtStartAndAfterReset)
{
    EXPECT_EQ(CurrentSettings(), SettingsDefaults) << "at start";
    ApplySettings(SettingsAwayFromDefaults);
    EXPECT_EQ(CurrentSettings(), SettingsAwayFromDefaults);
    ResetSettings();
    EXPECT_EQ(CurrentSettings(), SettingsDefaults) << "after the reset";
}

// A setting that held its default before the reset would pass whether the
// reset restores it or not.
TEST(Settings, TheValuesAwayFromTheDefaultsDifferInEverySetting)
{
    EXPECT_EQ(SettingsEqualIn(SettingsAwayFromDefaults, SettingsDefaults), std::vector<std::string>{});
    EXPECT_EQ(SettingsEqualIn(SettingsDefaults, SettingsDefaults).size(), 31u)
        << "every setting is compared, the defaults with themselves";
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
