// The seat order asked over masks (which seats hold cards, which have passed)
// answers as the same order over the seats' view does, for every position
// of the seats: the play-outs ask the one, the engine the other.
#include <gtest/gtest.h>

#include "rules/untRules.h"

namespace {

TEST(SeatMasks, TheSeatOrderOverMasksAnswersAsOverTheView)
{
    // A seat holds no card, one, or several: only whether it holds any counts.
    constexpr std::array<int, 3> Sizes{0, 1, 7};
    int positions = 0;
    for (int sizes = 0; sizes < 27; ++sizes)
        for (int passed = 0; passed < 8; ++passed)
            for (int attacker = 0; attacker < 3; ++attacker)
                for (int defender = 0; defender < 3; ++defender) {
                    TSeatsView view;
                    TSeatMasks masks;
                    for (int seat = 0, rest = sizes; seat < 3; ++seat, rest /= 3) {
                        view.Counts[seat] = Sizes[rest % 3];
                        view.Passed[seat] = ((passed >> seat) & 1) != 0;
                        masks.Holders |= static_cast<std::uint8_t>((view.Counts[seat] > 0) << seat);
                    }
                    masks.Passed = static_cast<std::uint8_t>(passed);
                    view.Attacker = masks.Attacker = static_cast<std::uint8_t>(attacker);
                    view.Defender = masks.Defender = static_cast<std::uint8_t>(defender);
                    SCOPED_TRACE(testing::Message() << "sizes " << sizes << " passed " << passed << " attacker "
                                                    << attacker << " defender " << defender);
                    ASSERT_EQ(AllPassed(masks), AllPassed(view));
                    for (int start : {-1, 0, 1, 2, 3, int{hNone}})
                        ASSERT_EQ(NextPlayer(masks, start), NextPlayer(view, start)) << "from " << start;
                    for (int start = 0; start < 3; ++start)
                        ASSERT_EQ(NextThrower(masks, start), NextThrower(view, start)) << "from " << start;
                    ++positions;
                }
    EXPECT_EQ(positions, 27 * 8 * 3 * 3);
}

}  // namespace
