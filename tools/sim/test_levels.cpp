// The computer players' levels on seeded games: a beginner at a seat loses
// clearly more often than the players' own decisions there, and naming the
// players' own level changes nothing.
#include <gtest/gtest.h>

#include "base/untOptions.h"
#include "support/sim/untSimulator.h"

namespace {

TSimResult Play(std::array<std::int8_t, 3> levels, std::int64_t games)
{
    TSimOptions options;
    options.Seed = 21;
    options.Policy = TSeatPolicy::AI;
    options.SeatLevels = levels;
    TSimulator simulator(options);
    EXPECT_TRUE(simulator.Run(games)) << simulator.Result().Violation;
    return simulator.Result();
}

TEST(Levels, ABeginnerLosesClearlyMoreOftenThanThePlayersOwnDecisions)
{
    const std::int64_t normal = Play({-1, -1, -1}, 400).Losses[1];
    const std::int64_t easy = Play({-1, ailEasy, -1}, 400).Losses[1];
    // About a third of 400 games against about a half: a margin of ten in a
    // hundred games is far outside what chance moves.
    EXPECT_GT(easy, normal + 40) << "the beginner lost " << easy << ", the normal player " << normal << " of 400";
}

TEST(Levels, NamingThePlayersOwnLevelChangesNoGame)
{
    const TSimResult byTheSetting = Play({-1, -1, -1}, 200);
    const TSimResult named = Play({-1, ailNormal, ailNormal}, 200);
    EXPECT_EQ(named.Losses, byTheSetting.Losses);
    EXPECT_EQ(named.Moves, byTheSetting.Moves);
    EXPECT_EQ(named.Bouts, byTheSetting.Bouts);
}

}  // namespace
