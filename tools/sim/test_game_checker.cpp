// The simulator's rule checks: a game played by the rules passes, and each
// kind of broken rule is reported when the engine's holders are made to
// break it behind the engine's back.
#include <gtest/gtest.h>

#include <utility>

#include "rules/untFixedDeck.h"
#include "engine/untGame.h"
#include "engine/untProgramState.h"
#include "base/untOptions.h"
#include "support/sim/untGameChecker.h"
#include "support/sim/untSimTable.h"

namespace {

// The six of diamonds (18) is dealt to seat 1, which therefore leads the
// first bout against seat 2 under the diamond trump of the bottom card (20).
constexpr std::array<TCard, CardCount> ChosenDeck{20, 0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                                  11, 12, 13, 14, 15, 16, 17, 19, 21, 22, 23, 24,
                                                  25, 26, 27, 28, 29, 30, 31, 18, 32, 33, 34, 35};

class CheckedGame : public ::testing::Test, TStateListener {
public:
    TSimTable table;
    TGameChecker checker;
    TSeededRandom after{3};
    TFixedDeck deck{ChosenDeck, table.Width, table.Height, after};
    std::vector<std::string> problems;
    // States shown while a bout is in play, counted here independently of
    // the checker.
    std::int64_t boutStates = 0;
    // Faked once the checker has seen the next deal begin, before the engine
    // deals its first card.
    void (*atDeal)(CheckedGame&) = nullptr;

    void StateShown() override
    {
        if (CardGame.State >= gsAttack)
            ++boutStates;
        if (!checker.StateShown())
            problems.push_back(checker.Problem);
        if (CardGame.State == gsDealing && atDeal)
            std::exchange(atDeal, nullptr)(*this);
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

    // Plays the card from the seat's hand onto the table behind the engine's
    // back, and hands over the record an engine would make of it.
    void FakePlay(int seat, TCard card, TMoveKind kind)
    {
        const int position = Find(seat, [card](TCard c) { return c == card; });
        ASSERT_GE(position, 0);
        Hand(seat).MoveCard(position, *TableHolder);
        table.MoveMade(TMove{static_cast<std::uint8_t>(seat), kind, card}, Position);
    }

    // Moves the card at the position of the table to the defender's hand
    // (Take) or the discard pile behind the engine's back, with its record.
    void FakeClear(TMoveKind kind, int position)
    {
        const TCard card = TableHolder->Cards[position];
        TCardHolder& to = kind == TMoveKind::Take ? static_cast<TCardHolder&>(Hand(hRight)) : *Discard;
        TableHolder->MoveCard(position, to);
        table.MoveMade(TMove{hRight, kind, card}, Position);
    }

    // The first card in the seat's hand that passes the test.
    template <typename Test>
    TCard CardOf(int seat, Test test)
    {
        const int position = Find(seat, test);
        return position < 0 ? NoCard : Hand(seat).Cards[position];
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
    // The defender gave up, yet the attack card goes to the discard pile:
    // the engine's rules are made to forget the give-up.
    Position.State = TPhase::Decide;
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
    Position.Leader = hHuman;
    CardGame.TakeOrDiscard(hRight, false);
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems.front().find("opens the bout"), std::string::npos) << Problems();
}

TEST_F(CheckedGame, ATakenTablePassesAndMovesCountTheStatesOfTheBout)
{
    CardGame.Attack(hLeft, Find(hLeft, [](TCard c) { return c == 18; }));
    CardGame.Defend(hRight, -1);
    CardGame.ThrowIn(hLeft, -1);
    CardGame.ThrowIn(hHuman, -1);
    ASSERT_EQ(CardGame.State, gsTake);
    const int taker = Hand(hRight).Count;
    CardGame.TakeOrDiscard(hRight, true);
    EXPECT_EQ(Hand(hRight).Count, taker + 1);
    EXPECT_EQ(CardGame.State, gsAttack);
    // The defender who took is passed over: the human leads the next bout.
    EXPECT_EQ(Attacker, hHuman);
    EXPECT_TRUE(problems.empty()) << Problems();
    EXPECT_EQ(checker.Bouts, 2);
    EXPECT_GT(boutStates, 0);
    EXPECT_EQ(checker.Moves, boutStates);
}

// A record the engine got wrong, or a move it made without one: how to fake
// it from the opening of the first bout (seat 1 attacks seat 2, diamonds are
// trumps, seat 1 holds the six of diamonds, 18), and what the report says.
struct TRecordFault {
    const char* Name;
    void (*Fake)(CheckedGame&);
    const char* Reported;
};

void PrintTo(const TRecordFault& fault, std::ostream* out)
{
    *out << fault.Name;
}

void LeadTheSix(CheckedGame& g)
{
    ::CardGame.Attack(hLeft, g.Find(hLeft, [](TCard c) { return c == 18; }));
}

void LeadAndCoverTheSix(CheckedGame& g)
{
    LeadTheSix(g);
    ::CardGame.Defend(hRight, g.Find(hRight, [](TCard c) { return CardBeats(c, 18); }));
}

// Both attackers pass: the covered six waits for the defender's decision.
void DecideTheSix(CheckedGame& g)
{
    LeadAndCoverTheSix(g);
    ::CardGame.Attack(hLeft, -1);
    ::CardGame.Attack(hHuman, -1);
}

class RecordFaults : public CheckedGame, public ::testing::WithParamInterface<TRecordFault> {};

const TRecordFault RecordFaultCases[] = {
    // The engine says it led the six, but the card stays in the hand.
    {"ARecordWhoseCardDidNotMove",
     [](CheckedGame& g) { g.table.MoveMade(TMove{hLeft, TMoveKind::Lead, 18}, Position); },
     "1 lead 18 (♦6) in gsAttack: ♦6 (18) did not move from seat 1"},
    // The six goes to the table, but no record says so.
    {"ACardMovedWithoutARecord",
     [](CheckedGame& g) {
         g.Hand(hLeft).MoveCard(g.Find(hLeft, [](TCard c) { return c == 18; }), *TableHolder);
         ::CardGame.SetState(gsDefend);
     },
     "the attack of seat 1 moved cards without a record: ♦6 (18) from seat 1 to the table"},
    // The record of a lead is right, but the card goes back to the hand
    // before the state is shown: the state finds it where no record put it.
    {"ARecordedCardThatDidNotStay",
     [](CheckedGame& g) {
         g.FakePlay(hLeft, 18, TMoveKind::Lead);
         TableHolder->MoveCard(0, g.Hand(hLeft));
         ::CardGame.SetState(gsAttack);
     },
     "1 lead 18 (♦6) put ♦6 (18) in the table, but at gsAttack it lies in seat 1"},
    // The record names a card of another hand.
    {"ARecordOfACardFromAnotherHand",
     [](CheckedGame& g) {
         const TCard card = g.Hand(hHuman).Cards[0];
         g.table.MoveMade(TMove{hLeft, TMoveKind::Lead, card}, Position);
     },
     "lies in seat 0, not in the hand of seat 1"},
    {"ALeadByTheWrongSeat",
     [](CheckedGame& g) { g.FakePlay(hHuman, g.Hand(hHuman).Cards[0], TMoveKind::Lead); },
     "in gsAttack: the attack of seat 1 is played by seat 0"},
    {"ACoverByTheWrongSeat",
     [](CheckedGame& g) {
         LeadTheSix(g);
         g.FakePlay(hHuman, g.Hand(hHuman).Cards[0], TMoveKind::Cover);
     },
     "in gsDefend: the defence of seat 2 is played by seat 0"},
    {"ACoverThatDoesNotBeat",
     [](CheckedGame& g) {
         LeadTheSix(g);
         g.FakePlay(hRight, g.CardOf(hRight, [](TCard c) { return !CardBeats(c, 18); }), TMoveKind::Cover);
     },
     "does not beat ♦6 (18)"},
    {"ALeadOfARankNotOnTheTable",
     [](CheckedGame& g) {
         LeadAndCoverTheSix(g);
         g.FakePlay(hLeft, g.CardOf(hLeft, [](TCard c) { return !RankOnTable(CardRank(c)); }), TMoveKind::Lead);
     },
     "was added though its rank is not on the table"},
    {"TwoLeadsWithoutAStateBetween",
     [](CheckedGame& g) {
         g.FakePlay(hLeft, 18, TMoveKind::Lead);
         g.FakePlay(hLeft, g.CardOf(hLeft, [](TCard) { return true; }), TMoveKind::Lead);
     },
     "in gsAttack: the state was not shown after 1 lead 18"},
    // The attack moves on to the human with no pass recorded.
    {"AnAttackerChangedWithoutAPass",
     [](CheckedGame& g) {
         LeadAndCoverTheSix(g);
         Attacker = hHuman;
         ::CardGame.SetState(gsAttack);
     },
     "from gsAttack to gsAttack after no move, not after a pass"},
    {"APassOutOfTurn",
     [](CheckedGame& g) {
         LeadAndCoverTheSix(g);
         g.table.MoveMade(TMove{hRight, TMoveKind::Pass, NoCard}, Position);
     },
     "the attack of seat 1 is passed by seat 2"},
    // The attacker takes the card of a table the defender gave up.
    {"ATakeByAnAttacker",
     [](CheckedGame& g) {
         LeadTheSix(g);
         ::CardGame.Defend(hRight, -1);
         ::CardGame.ThrowIn(hLeft, -1);
         ::CardGame.ThrowIn(hHuman, -1);
         TableHolder->MoveCard(0, g.Hand(hLeft));
         g.table.MoveMade(TMove{hLeft, TMoveKind::Take, 18}, Position);
     },
     "in gsTake: the table of seat 2's defence is moved by seat 1"},
    // The covered table goes to the discard pile before the attackers have
    // passed.
    {"ADiscardBeforeTheBoutIsDecided",
     [](CheckedGame& g) {
         LeadAndCoverTheSix(g);
         const TCard top = TableHolder->Cards[1];
         TableHolder->MoveCard(1, *Discard);
         g.table.MoveMade(TMove{hRight, TMoveKind::Discard, top}, Position);
     },
     "in gsAttack: the bout is not decided yet"},
    // The table is taken and discarded by halves.
    {"ATableSplitBetweenTheDefenderAndTheDiscardPile",
     [](CheckedGame& g) {
         DecideTheSix(g);
         g.FakeClear(TMoveKind::Discard, 1);
         g.FakeClear(TMoveKind::Take, 0);
     },
     "in gsDecide: the table is split between the defender and the discard pile"},
    // The six under its cover leaves the table first.
    {"ATableClearedFromTheBottom",
     [](CheckedGame& g) {
         DecideTheSix(g);
         g.FakeClear(TMoveKind::Discard, 0);
     },
     "in gsDecide: ♦6 (18) is not the top card of the table"},
    // The six goes to the discard pile after its cover without a record.
    {"ATableClearedWithARecordMissing",
     [](CheckedGame& g) {
         DecideTheSix(g);
         g.FakeClear(TMoveKind::Discard, 1);
         TableHolder->MoveCard(0, *Discard);
         ::CardGame.SetState(gsDealing);
     },
     "the end of the bout moved 1 of the 2 cards of the table"},
    // The refill after the first bout serves its leader, seat 1, first; the
    // human is dealt the top card instead.
    {"ARefillOutOfTheDealsOrder",
     [](CheckedGame& g) {
         DecideTheSix(g);
         g.atDeal = [](CheckedGame& game) {
             const TCard top = Deck->Cards[Deck->Count - 1];
             Deck->MoveCard(Deck->Count - 1, game.Hand(hHuman));
             game.table.MoveMade(TMove{hHuman, TMoveKind::Refill, top}, Position);
         };
         ::CardGame.TakeOrDiscard(hRight, false);
     },
     "0 refill 16 (♣К) in gsDealing: the deal is due to give ♣К (16) to seat 1"},
    // A card dealt from the deck in the middle of a bout, with its record.
    {"ARefillDuringABout",
     [](CheckedGame& g) {
         const TCard top = Deck->Cards[Deck->Count - 1];
         Deck->MoveCard(Deck->Count - 1, g.Hand(hLeft));
         g.table.MoveMade(TMove{hLeft, TMoveKind::Refill, top}, Position);
     },
     "in gsAttack: no deal is in progress"},
};

TEST_P(RecordFaults, AreReported)
{
    const TRecordFault& fault = GetParam();
    fault.Fake(*this);
    ASSERT_FALSE(problems.empty()) << fault.Name;
    EXPECT_NE(problems.front().find(fault.Reported), std::string::npos) << problems.front();
}

INSTANTIATE_TEST_SUITE_P(Checker, RecordFaults, ::testing::ValuesIn(RecordFaultCases),
                         [](const ::testing::TestParamInfo<TRecordFault>& info) { return info.param.Name; });

// The engine's own rules made to go astray behind its records, which are
// right: the state it shows next is not the one the rules lead to.
const TRecordFault StateFaultCases[] = {
    // The engine counts the human as passed: once seat 1 passes it lets the
    // defender decide, where the human may still add a card.
    {"ADecisionBeforeEveryAttackerHasPassed",
     [](CheckedGame& g) {
         LeadAndCoverTheSix(g);
         Position.Passed[hHuman] = true;
         ::CardGame.Attack(hLeft, -1);
     },
     "after 1 pass - the state is gsDecide with seat 2 to play, not gsAttack with seat 0"},
    // The defender gave up holding six cards, so five may be thrown in; the
    // engine loses count after the first thrower passes.
    {"AThrowInAllowanceLost",
     [](CheckedGame& g) {
         LeadTheSix(g);
         ::CardGame.Defend(hRight, -1);
         Position.ThrowInLeft = 2;
         ::CardGame.ThrowIn(hLeft, -1);
     },
     "after 1 pass - 2 more cards may be thrown in, not 5"},
};

INSTANTIATE_TEST_SUITE_P(EngineRules, RecordFaults, ::testing::ValuesIn(StateFaultCases),
                         [](const ::testing::TestParamInfo<TRecordFault>& info) { return info.param.Name; });

}  // namespace
