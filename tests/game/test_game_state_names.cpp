// The names of the engine's states, as failure messages give them.
#include <gtest/gtest.h>

#include <utility>

#include "engine/untGame.h"

namespace {

TEST(GameStateNames, EveryStateByItsNameAndValue)
{
    const std::pair<TGameState, const char*> cases[] = {
        {gsNewGame, "gsNewGame"}, {gsDealing, "gsDealing"}, {gsNewBout, "gsNewBout"},
        {gsOver, "gsOver"},       {gsAttack, "gsAttack"},   {gsThrowIn, "gsThrowIn"},
        {gsDefend, "gsDefend"},   {gsDecide, "gsDecide"},   {gsTake, "gsTake"},
    };
    int value = 0;
    for (const auto& [state, name] : cases) {
        EXPECT_EQ(GameStateName(state), name);
        // The values are 0..8 in this order; ranges of states depend on it.
        EXPECT_EQ(static_cast<int>(state), value) << name;
        ++value;
    }
    EXPECT_EQ(GameStateName(static_cast<TGameState>(9)), "state 9");
}

}  // namespace
