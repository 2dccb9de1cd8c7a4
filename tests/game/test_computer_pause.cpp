// The pause after a computer's move: waited through the window, measured on
// the clock, cut short by an abort, and no wait at all when it is off.
#include <numeric>

#include "EngineFixture.h"
#include "rules/untCardKnowledge.h"

namespace {

// A window whose waits pass time on the test's clock instead of sleeping.
// An event may wake it before the time asked: it then lets at most
// WakeAfter milliseconds pass. The clock wraps at midnight like the day.
class TTimedTable : public THeadlessTable {
public:
    TManualClock* Clock = nullptr;
    int WakeAfter = 1 << 30;
    int AbortOnWait = 0;  // the wait (1, 2, ...) during which the user aborts; 0 never
    std::vector<int> Asked;
    std::vector<int> Passed;
    std::vector<std::size_t> MovesSeen;  // moves reported before each wait

    void WaitForEvents(int maxMilliseconds) override
    {
        Asked.push_back(maxMilliseconds);
        MovesSeen.push_back(Moves.size());
        const int pass = std::min(maxMilliseconds, WakeAfter);
        Passed.push_back(pass);
        constexpr std::int32_t Day = 86400 * 1000;
        Clock->SetMilliseconds((Clock->MillisecondsOfDay() + pass) % Day);
        if (static_cast<int>(Asked.size()) == AbortOnWait)
            CardGame.Aborted = true;
        ProcessMessages();
    }

    int TotalPassed() const { return std::accumulate(Passed.begin(), Passed.end(), 0); }
};

class ComputerPauseTest : public EngineTest {
protected:
    TTimedTable timed;

    void SetUp() override
    {
        EngineTest::SetUp();
        timed.Clock = &clock;
        CardTable = &timed;
    }
};

TEST_F(ComputerPauseTest, ThePauseWaitsTheSetTimeThroughTheWindow)
{
    struct Case {
        const char* What;
        int Pause;
        int WakeAfter;
        std::int32_t Start;  // milliseconds of the day
        std::vector<int> Asked;
    };
    const Case cases[] = {
        {"one wait", 700, 1 << 30, 12 * 3600 * 1000 + 250, {700}},
        {"events wake the window early", 700, 300, 12 * 3600 * 1000 + 999, {700, 400, 100}},
        {"the largest pause", 1500, 1 << 30, 1000, {1500}},
        {"over midnight", 700, 250, 86400 * 1000 - 300, {700, 450, 200}},
        {"off", 0, 1 << 30, 5000, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        timed.Asked.clear();
        timed.Passed.clear();
        timed.WakeAfter = c.WakeAfter;
        ComputerPause = c.Pause;
        clock.SetMilliseconds(c.Start);
        CardGame.PauseAfterComputerMove();
        EXPECT_EQ(timed.Asked, c.Asked);
        EXPECT_EQ(timed.TotalPassed(), c.Pause) << "the waits add up to the pause";
        EXPECT_FALSE(CardGame.Aborted);
    }
}

TEST_F(ComputerPauseTest, AnAbortEndsThePauseAtOnce)
{
    ComputerPause = 1000;
    timed.WakeAfter = 200;
    timed.AbortOnWait = 2;
    clock.SetMilliseconds(3600 * 1000);
    CardGame.PauseAfterComputerMove();
    EXPECT_EQ(timed.Asked, (std::vector<int>{1000, 800})) << "no wait after the abort";
    EXPECT_EQ(timed.TotalPassed(), 400);

    // Already aborted: not a single wait.
    timed.Asked.clear();
    CardGame.PauseAfterComputerMove();
    EXPECT_TRUE(timed.Asked.empty());
}

TEST_F(ComputerPauseTest, AComputerWaitsAfterItsMoveAndTheHumanDoesNotWait)
{
    // The left seat attacks the right one; the human watches.
    const auto lay = [] {
        ResetCardState();
        CardKnowledge.fill(Unknown);
        CreateGameHolders(592, 357);
        TrumpSuit = 0;
        GameRunning = true;
        for (TCard c : {TCard(19), TCard(20)})
            Gamers[0]->Add(c);
        for (TCard c : {TCard(10), TCard(28), TCard(1)})
            Gamers[1]->Add(c);
        for (TCard c : {TCard(13), TCard(32)})
            Gamers[2]->Add(c);
        for (TCard c : {TCard(5), TCard(6)})
            Deck->Add(c);
        CardGame.State = gsAttack;
        Leader = Attacker = 1;
        Defender = 2;
        ReadPosition();
    };
    for (int pause : {0, 600}) {
        SCOPED_TRACE(pause);
        lay();
        ComputerPause = pause;
        timed.Asked.clear();
        timed.Passed.clear();
        timed.MovesSeen.clear();
        timed.Moves.clear();
        clock.SetMilliseconds(10 * 3600 * 1000);
        EXPECT_TRUE(CardGame.ComputerStep());
        ASSERT_EQ(timed.Moves.size(), 1u) << "the computer attacked";
        EXPECT_EQ(timed.TotalPassed(), pause);
        if (pause > 0) {
            ASSERT_FALSE(timed.MovesSeen.empty());
            EXPECT_EQ(timed.MovesSeen.front(), 1u) << "the pause comes after the move, not before";
        } else {
            EXPECT_TRUE(timed.Asked.empty());
        }
    }

    // The human's turn: no computer moves, nothing to wait for.
    lay();
    ComputerPause = 600;
    Attacker = 0;
    Defender = 1;
    ReadPosition();
    timed.Asked.clear();
    EXPECT_FALSE(CardGame.ComputerStep());
    EXPECT_TRUE(timed.Asked.empty());
}

}  // namespace
