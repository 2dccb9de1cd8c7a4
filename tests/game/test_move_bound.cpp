// The headless table's move bound, which keeps a fault in the rules from
// turning a test of whole games into an endless loop: a game that has not
// ended within the bound is stopped as an abort stops it and the table says
// where; a game within it plays out untouched, and each game counts afresh.
#include "EngineFixture.h"
#include "support/HeadlessPerson.h"

namespace {

class MoveBound : public EngineTest {
protected:
    // The same games every time: the moves each game made, and whether the
    // last one ended by itself.
    struct TRun {
        std::vector<std::size_t> Lengths;
        bool Ended = false;
    };

    TRun PlayGames(int games, std::int64_t bound)
    {
        ResetProgramState();
        Seats[0].Name = "Вася";
        random = TSeededRandom(12345);
        table.Moves.clear();
        table.OverBound.clear();
        table.MoveBound = bound;
        TRun run;
        std::size_t movesBefore = 0;
        table.OnProcessMessages = person::ClickForTheHuman;
        table.Answerer = [&](const TShownMessage& m) {
            if (m.Caption != "Игра завершена")
                return TModalResult::Ok;
            run.Lengths.push_back(table.Moves.size() - movesBefore);
            movesBefore = table.Moves.size();
            run.Ended = true;
            return static_cast<int>(run.Lengths.size()) < games ? TModalResult::Yes : TModalResult::No;
        };
        CardGame.Play();
        if (CardGame.Aborted) {
            run.Lengths.push_back(table.Moves.size() - movesBefore);
            run.Ended = false;
        }
        CardGame.Finish();
        return run;
    }
};

TEST_F(MoveBound, AGameLongerThanTheBoundIsStoppedAndNamed)
{
    const TRun free = PlayGames(3, 0);
    ASSERT_EQ(free.Lengths.size(), 3u);
    ASSERT_TRUE(free.Ended);
    const std::size_t longest = *std::max_element(free.Lengths.begin(), free.Lengths.end());
    const auto longestGame = std::max_element(free.Lengths.begin(), free.Lengths.end()) - free.Lengths.begin();

    // Up to the longest game every game ends by itself, though the three
    // together make far more moves.
    const TRun within = PlayGames(3, static_cast<std::int64_t>(longest));
    EXPECT_EQ(within.Lengths, free.Lengths);
    EXPECT_TRUE(within.Ended);
    EXPECT_EQ(table.OverBound, "");

    // One move fewer, and the longest game is stopped at the move past it.
    const std::int64_t bound = static_cast<std::int64_t>(longest) - 1;
    const TRun stopped = PlayGames(3, bound);
    EXPECT_FALSE(stopped.Ended);
    ASSERT_EQ(stopped.Lengths.size(), static_cast<std::size_t>(longestGame) + 1);
    std::size_t before = 0;
    for (std::size_t g = 0; g < static_cast<std::size_t>(longestGame); ++g)
        before += free.Lengths[g];
    ASSERT_GT(table.Moves.size(), before + longest - 1);
    EXPECT_EQ(table.OverBound, "the game did not end within " + std::to_string(bound) + " moves (move " +
                                   std::to_string(longest) + " was " + MoveText(table.Moves[before + longest - 1]) +
                                   "); it was stopped as an abort stops it");
    EXPECT_EQ(table.Status, "Игра прервана пользователем");
    table.OverBound.clear();  // stopped on purpose here
}

}  // namespace
