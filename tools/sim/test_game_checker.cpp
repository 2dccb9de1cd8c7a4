// The simulator's rule checks: a game played by the rules passes, and each
// kind of broken rule is reported when the engine's holders are made to
// break it behind the engine's back.
#include <gtest/gtest.h>

#include "game/untFixedDeck.h"
#include "game/untGame.h"
#include "game/untProgramState.h"
#include "settings/untOptions.h"
#include "tools/sim/untGameChecker.h"
#include "tools/sim/untSimTable.h"

namespace {

// The six of diamonds (18) is dealt to seat 1, which therefore leads the
// first bout against seat 2 under the diamond trump of the bottom card (20).
constexpr std::array<TCard, CardCount> ChosenDeck{20, 0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                                  11, 12, 13, 14, 15, 16, 17, 19, 21, 22, 23, 24,
                                                  25, 26, 27, 28, 29, 30, 31, 18, 32, 33, 34, 35};

class CheckedGame : public ::testing::Test, TStateListener {
protected:
    TSimTable table;
    TGameChecker checker;
    TSeededRandom after{3};
    TFixedDeck deck{ChosenDeck, table.Width, table.Height, after};
    std::vector<std::string> problems;

    void StateShown() override
    {
        if (!checker.StateShown())
            problems.push_back(checker.Problem);
    }

    void MoveMade(const TMove& move) override
    {
        if (!checker.MoveMade(move))
            problems.push_back(checker.Problem);
    }

    void SetUp() override
    {
        ResetProgramState();
        SoundEnabled = false;
        AutoOnFly = false;
        table.Listener = this;
        CardTable = &table;
        SetRandomSource(&deck);
        CardGame.Setup();
        CardGame.StartBout();
        ASSERT_TRUE(problems.empty()) << problems.front();
        ASSERT_EQ(CardGame.State, gsAttack);
        ASSERT_EQ(Attacker, hLeft);
        ASSERT_EQ(Defender, hRight);
    }

    void TearDown() override
    {
        CardGame.Finish();
        CardTable = nullptr;
        SetRandomSource(nullptr);
        ResetProgramState();
    }

    TGamer& Hand(int seat) { return *Gamers[seat]; }

    // A position in the seat's hand whose card passes (or fails) the test.
    template <typename Test>
    int Find(int seat, Test test)
    {
        for (int p = 0; p < Hand(seat).Count; ++p)
            if (test(Hand(seat).Cards[p]))
                return p;
        return -1;
    }

    std::string Problems()
    {
        std::string all;
        for (const auto& p : problems)
            all += p + "\n";
        return all;
    }
};

TEST_F(CheckedGame, MovesByTheRulesPass)
{
    CardGame.Attack(hLeft, Find(hLeft, [](TCard c) { return c == 18; }));
    const int cover = Find(hRight, [](TCard c) { return CardBeats(c, 18); });
    ASSERT_GE(cover, 0);
    CardGame.Defend(hRight, cover);
    CardGame.Attack(hLeft, -1);  // the left player passes, the human may add
    CardGame.Attack(hHuman, -1);
    EXPECT_EQ(CardGame.State, gsDecide);
    CardGame.TakeOrDiscard(hRight, false);
    EXPECT_EQ(CardGame.State, gsAttack);
    EXPECT_EQ(checker.Bouts, 2);
    EXPECT_TRUE(problems.empty()) << Problems();
}

TEST_F(CheckedGame, ACoverThatDoesNotBeatIsReported)
{
    CardGame.Attack(hLeft, Find(hLeft, [](TCard c) { return c == 18; }));
    const int weak = Find(hRight, [](TCard c) { return !CardBeats(c, 18); });
    ASSERT_GE(weak, 0);
    Hand(hRight).MoveCard(weak, *TableHolder);
    CardGame.SetState(gsAttack);
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems.front().find("covers"), std::string::npos) << problems.front();
}

TEST_F(CheckedGame, AnAddedCardOfAnotherRankIsReported)
{
    CardGame.Attack(hLeft, Find(hLeft, [](TCard c) { return c == 18; }));
    CardGame.Defend(hRight, Find(hRight, [](TCard c) { return CardBeats(c, 18); }));
    ASSERT_TRUE(problems.empty()) << Problems();
    const int other = Find(hLeft, [](TCard c) { return !RankOnTable(CardRank(c)); });
    ASSERT_GE(other, 0);
    Hand(hLeft).MoveCard(other, *TableHolder);
    CardGame.SetState(gsDefend);
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems.front().find("rank is not"), std::string::npos) << problems.front();
}

TEST_F(CheckedGame, AnAttackByTheWrongSeatIsReported)
{
    Hand(hHuman).MoveCard(0, *TableHolder);  // the human plays while seat 1 attacks
    CardGame.SetState(gsDefend);
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems.front().find("the attack of seat 1"), std::string::npos) << problems.front();
}

TEST_F(CheckedGame, ACardInTwoHoldersIsReported)
{
    TGamer& left = Hand(hLeft);
    left.Cards[left.Count++] = Hand(hHuman).Cards[0];
    CardGame.SetState(gsAttack);
    left.Count--;
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems.front().find("lies both in seat 0 and in seat 1"), std::string::npos) << problems.front();
}

TEST_F(CheckedGame, ACardDealtInTheMiddleOfABoutIsReported)
{
    CardGame.Attack(hLeft, Find(hLeft, [](TCard c) { return c == 18; }));
    CardGame.Defend(hRight, Find(hRight, [](TCard c) { return CardBeats(c, 18); }));
    Deck->MoveCard(Deck->Count - 1, Hand(hLeft));
    CardGame.Attack(hLeft, -1);
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems.front().find("a pass moved cards"), std::string::npos) << problems.front();
}

TEST_F(CheckedGame, AThrowInOfAnotherRankIsReported)
{
    CardGame.Attack(hLeft, Find(hLeft, [](TCard c) { return c == 18; }));
    CardGame.Defend(hRight, -1);
    ASSERT_EQ(CardGame.State, gsThrowIn);
    ASSERT_TRUE(problems.empty()) << Problems();
    const int other = Find(hLeft, [](TCard c) { return !RankOnTable(CardRank(c)); });
    ASSERT_GE(other, 0);
    Hand(hLeft).MoveCard(other, Hand(hRight));
    --CardGame.ThrowInLeft;
    CardGame.SetState(gsThrowIn);
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems.front().find("thrown in though its rank"), std::string::npos) << problems.front();
}

TEST_F(CheckedGame, ATableSentAwayBeforeItIsCoveredIsReported)
{
    CardGame.Attack(hLeft, Find(hLeft, [](TCard c) { return c == 18; }));
    CardGame.Defend(hRight, -1);
    CardGame.ThrowIn(hLeft, -1);
    CardGame.ThrowIn(hHuman, -1);
    ASSERT_EQ(CardGame.State, gsTake);
    ASSERT_TRUE(problems.empty()) << Problems();
    // The defender gave up, yet the attack card goes to the discard pile.
    CardGame.TakeOrDiscard(hRight, false);
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems.front().find("did not take"), std::string::npos) << problems.front();
}

TEST_F(CheckedGame, TheWrongLeaderOfTheNextBoutIsReported)
{
    CardGame.Attack(hLeft, Find(hLeft, [](TCard c) { return c == 18; }));
    CardGame.Defend(hRight, Find(hRight, [](TCard c) { return CardBeats(c, 18); }));
    CardGame.Attack(hLeft, -1);
    CardGame.Attack(hHuman, -1);
    // After a discard the seat after the old leader (seat 2) leads; make the
    // engine lose track of who led.
    Leader = hHuman;
    CardGame.TakeOrDiscard(hRight, false);
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems.front().find("opens the bout"), std::string::npos) << Problems();
}

}  // namespace
