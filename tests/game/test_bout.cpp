// A bout: whose turn it is, which moves the rules allow, where each move
// leads, and what the status line and the seat labels say about it.
#include "EngineFixture.h"
#include "base/untSound.h"

namespace {

class Bout : public EngineTest {
protected:
    void Attack(int seat, TCard card) { CardGame.Attack(seat, Pos(seat, card)); }
    void Defend(int seat, TCard card) { CardGame.Defend(seat, Pos(seat, card)); }
    void ThrowIn(int seat, TCard card) { CardGame.ThrowIn(seat, Pos(seat, card)); }
};

// Hearts are trumps in most cases below.
constexpr int Hearts = 3;

TEST_F(Bout, SeatOrder)
{
    Lay({{{0, 1}, {}, {2}}}, {}, Hearts, 0, 2);
    EXPECT_EQ(NextPlayer(0), 2) << "seat 1 holds no cards";
    EXPECT_EQ(NextPlayer(2), 0);
    EXPECT_EQ(NextPlayer(NoSeat), 0) << "no seat starts the search at seat 0";
    Gamers[2]->MoveCard(0, *Discard);
    EXPECT_EQ(NextPlayer(0), -1);
    EXPECT_EQ(NextPlayer(1), 0);

    Lay({{{0}, {1}, {2}}}, {}, Hearts, 0, 1);
    EXPECT_EQ(NextThrower(0), 2);
    Position.Passed[2] = true;
    EXPECT_EQ(NextThrower(0), -1) << "the attacker and the defender are never the next thrower";
    EXPECT_FALSE(AllPassed());
    Position.Passed[0] = true;
    EXPECT_TRUE(AllPassed()) << "the defender need not pass";
    Gamers[2]->MoveCard(0, *Discard);
    Position.Passed[2] = false;
    EXPECT_TRUE(AllPassed()) << "a seat without cards need not pass";
    EXPECT_EQ(NextThrower(0), -1) << "a seat without cards is never the next thrower";
    ClearPassed();
    EXPECT_FALSE(Position.Passed[0]);
}

TEST_F(Bout, StatusLines)
{
    Lay({{{0, 1, 2, 3, 4}, {9}, {18}}}, {}, Hearts, 2, 0);
    Seats[0].Name = "Вася";
    struct Case {
        TGameState state;
        std::uint8_t attacker, defender;
        int throwInLeft;
        const char* text;
    };
    const Case cases[] = {
        {gsAttack, 0, 1, 0, "Ты ходишь к игроку Бивис"},
        {gsAttack, 1, 0, 0, "Бивис ходит к тебе"},
        {gsAttack, 2, 1, 0, "Батхед ходит к игроку Бивис"},
        {gsThrowIn, 2, 0, 4, "Батхед подкидывает тебе, еще можно 4 карты."},
        {gsThrowIn, 2, 0, 5, "Батхед подкидывает тебе, еще можно 5 карт."},
        {gsThrowIn, 1, 0, 21, "Бивис подкидывает тебе, еще можно 21 карту."},
        {gsThrowIn, 0, 2, 1, "Ты подкидываешь игроку Батхед, еще можно 1 карту."},
        {gsThrowIn, 0, 2, 2, "Ты подкидываешь игроку Батхед, еще можно 2 карты."},
        {gsThrowIn, 0, 1, 11, "Ты подкидываешь игроку Бивис, еще можно 11 карт."},
        {gsThrowIn, 2, 1, 1, "Батхед подкидывает игроку Бивис, еще можно 1 карту."},
        {gsThrowIn, 1, 2, 3, "Бивис подкидывает игроку Батхед, еще можно 3 карты."},
        {gsThrowIn, 1, 2, 12, "Бивис подкидывает игроку Батхед, еще можно 12 карт."},
        {gsThrowIn, 2, 1, 22, "Батхед подкидывает игроку Бивис, еще можно 22 карты."},
        {gsDefend, 1, 0, 0, "Отбивайся"},
        {gsDefend, 0, 2, 0, "Батхед пытается отбиться"},
        {gsDecide, 1, 0, 0, "Решай: забирать карты со стола или в отбой"},
        {gsDecide, 0, 1, 0, "Бивис решает: забирать карты со стола или в отбой"},
        {gsTake, 1, 0, 0, "Забирай карты!"},
        {gsTake, 0, 2, 0, "Батхед забирает карты домой."},
        {gsNewGame, 0, 1, 0, "Начало новой игры"},
        {gsDealing, 0, 1, 0, "Раздача карт"},
        {gsNewBout, 0, 1, 0, "Начало нового захода"},
        {gsOver, 0, 1, 0, "Игра закончена"},
    };
    for (const Case& c : cases) {
        Attacker = c.attacker;
        Defender = c.defender;
        CardGame.ThrowInLeft = c.throwInLeft;
        CardGame.SetState(c.state);
        EXPECT_EQ(table.Status, c.text);
        EXPECT_EQ(CardGame.State, c.state);
    }
    CardGame.Aborted = true;
    CardGame.SetState(gsOver);
    EXPECT_EQ(table.Status, "Игра прервана пользователем");
}

TEST_F(Bout, SeatLabelsShowWhoActs)
{
    Lay({{{0, 1, 2}, {9, 10}, {18, 19}}}, {}, Hearts, 0, 1);
    const TColor green = RGBColor(0, 128, 0), red = RGBColor(255, 0, 0), olive = RGBColor(128, 128, 0);
    const TColor yellow = RGBColor(255, 255, 0);
    // Leader 0 attacks 1.
    EXPECT_EQ(table.SeatLabels[0], (TSeatLabel{"Вася заходит", green, yellow, true, true}));
    EXPECT_EQ(table.SeatLabels[1], (TSeatLabel{"Бивис бьется", olive, yellow, false, false}));
    EXPECT_EQ(table.SeatLabels[2], (TSeatLabel{"Батхед ", clBtnFace, clWindowText, false, false}));
    // The defender acts: bold and raised moves to him.
    CardGame.SetState(gsDefend);
    EXPECT_EQ(table.SeatLabels[0], (TSeatLabel{"Вася заходит", green, yellow, false, false}));
    EXPECT_EQ(table.SeatLabels[1], (TSeatLabel{"Бивис бьется", olive, yellow, true, true}));
    // Seat 2 adds a card after the leader: it only "ходит".
    Attacker = 2;
    CardGame.SetState(gsAttack);
    EXPECT_EQ(table.SeatLabels[2], (TSeatLabel{"Батхед ходит", green, yellow, true, true}));
    EXPECT_EQ(table.SeatLabels[0].Text, "Вася ");
    CardGame.SetState(gsThrowIn);
    EXPECT_EQ(table.SeatLabels[2].Text, "Батхед подбрасывает");
    EXPECT_EQ(table.SeatLabels[1], (TSeatLabel{"Бивис принимает", red, yellow, false, false}));
    // While the defender takes, the thrower's label keeps its words.
    CardGame.SetState(gsTake);
    EXPECT_EQ(table.SeatLabels[2], (TSeatLabel{"Батхед подбрасывает", green, yellow, false, false}));
    EXPECT_EQ(table.SeatLabels[1], (TSeatLabel{"Бивис забирает", red, yellow, true, true}));
    CardGame.SetState(gsDecide);
    EXPECT_EQ(table.SeatLabels[1], (TSeatLabel{"Бивис думает", olive, yellow, true, true}));
    EXPECT_EQ(table.SeatLabels[2].Text, "Батхед ");
    // Outside a bout nobody is marked.
    CardGame.SetState(gsOver);
    for (int seat = 0; seat < 3; ++seat) {
        EXPECT_EQ(table.SeatLabels[seat].Color, clBtnFace) << seat;
        EXPECT_FALSE(table.SeatLabels[seat].Bold) << seat;
    }
}

TEST_F(Bout, ATableThatShowsNoLabelsStillGetsTheStatusLine)
{
    Lay({{{0, 1, 2}, {9, 10}, {18, 19}}}, {}, Hearts, 0, 1);
    table.KeepLabels = false;
    table.SeatLabels = {};
    CardGame.SetState(gsDefend);
    EXPECT_EQ(table.Status, "Бивис пытается отбиться");
    EXPECT_EQ(table.SeatLabels[1], TSeatLabel{}) << "no label is composed for a table that shows none";
}

TEST_F(Bout, APassOnAnEmptyTableIsRefusedAndAnyRankMayLead)
{
    Lay({{{0, 10, 20}, {1, 2}, {3}}}, {}, Hearts, 0, 1);
    CardGame.Attack(0, -1);
    EXPECT_EQ(sounds.Played, (std::vector<std::string>{Effect(efHodErr)}));
    EXPECT_EQ(CardGame.State, gsAttack);
    CardGame.Attack(1, 0);  // not the attacker
    EXPECT_EQ(CountEffect(efHodErr), 2);
    EXPECT_EQ(TableHolder->Count, 0);
    Attack(0, 20);
    EXPECT_EQ(Held(*TableHolder), (std::vector<TCard>{20}));
    EXPECT_EQ(CardGame.State, gsDefend);
    EXPECT_EQ(CardKnowledge[20], hTable);
}

TEST_F(Bout, OnlyTheLastCardIsCoveredByAHigherCardOfItsSuitOrATrump)
{
    // Spades 6 and 7 lie on the table... the 7 is the last card.
    Lay({{{1, 0}, {2, 9, 27, 35, 8}, {3}}}, {}, Hearts, 0, 1);
    Attack(0, 0);
    CardGame.State = gsDefend;
    Defend(1, 9);  // six of clubs: another suit
    EXPECT_EQ(CardGame.State, gsDefend);
    Defend(1, 2);  // eight of spades over six of spades
    EXPECT_EQ(CardGame.State, gsAttack);
    Attack(0, 1);  // no: rank 7 is not on the table
    EXPECT_EQ(CardGame.State, gsAttack);
    EXPECT_EQ(CountEffect(efHodErr), 2);

    Lay({{{1, 0, 28}, {2, 9, 27, 35, 8}, {3}}}, {}, Hearts, 0, 1);
    Attack(0, 28);  // the seven of hearts, a trump
    Defend(1, 8);   // the ace of spades does not beat a trump
    EXPECT_EQ(CardGame.State, gsDefend);
    Defend(1, 27);  // nor does a lower trump
    EXPECT_EQ(CardGame.State, gsDefend);
    Defend(1, 35);
    EXPECT_EQ(CardGame.State, gsAttack);
    EXPECT_EQ(Held(*TableHolder), (std::vector<TCard>{28, 35}));
}

TEST_F(Bout, PassingGoesRoundTheOtherSeatsThenTheDefenderDecides)
{
    Lay({{{0, 3, 6}, {4, 22}, {13, 21, 30}}}, {5}, Hearts, 0, 1);
    Attack(0, 0);  // six of spades
    Defend(1, 4);  // ten of spades
    EXPECT_EQ(CardGame.State, gsAttack);
    EXPECT_EQ(Attacker, 0) << "the same attacker may add after a cover";
    CardGame.Attack(0, -1);
    EXPECT_EQ(CardGame.State, gsAttack);
    EXPECT_EQ(Attacker, 2) << "the third seat gets its chance";
    EXPECT_EQ(table.SeatLabels[2].Text, "Батхед ходит");
    Attack(2, 21);  // nine of diamonds: no nine on the table
    EXPECT_EQ(CountEffect(efHodErr), 1);
    Attack(2, 13);  // ten of clubs: a ten lies on the table
    EXPECT_EQ(CardGame.State, gsDefend);
    EXPECT_FALSE(Position.Passed[0]) << "a new card gives everybody a fresh chance";
    Defend(1, 22);  // the ten of diamonds cannot beat the ten of clubs
    EXPECT_EQ(CountEffect(efHodErr), 2);
    EXPECT_EQ(CardGame.State, gsDefend);
    CardGame.Defend(1, -1);  // gives up holding one card: straight to taking
    EXPECT_EQ(CardGame.ThrowInLeft, 0);
    EXPECT_EQ(CardGame.State, gsTake);
}

TEST_F(Bout, AllPassedLeadsToTheDecisionAndADiscardMakesTheDefenderLead)
{
    Lay({{{0, 3, 6}, {4, 22}, {13, 21, 30}}}, {7, 8, 15, 16, 17, 23, 24, 25, 26}, Hearts, 0, 1);
    Attack(0, 0);
    Defend(1, 4);
    CardGame.Attack(0, -1);
    CardGame.Attack(2, -1);
    EXPECT_EQ(CardGame.State, gsDecide);
    EXPECT_FALSE(Position.Passed[0] || Position.Passed[2]) << "the flags are cleared for the next series";
    EXPECT_EQ(table.Status, "Бивис решает: забирать карты со стола или в отбой");

    CardGame.TakeOrDiscard(1, false);
    EXPECT_EQ(CountEffect(efBito), 1);
    EXPECT_EQ(Discard->Count, 2);
    EXPECT_EQ(CardKnowledge[0], hDiscard);
    EXPECT_FALSE(Took);
    // Refilled from the top: the leader first (seat 0 lacks four: 26 .. 23),
    // then seat 2 (lacks three: 17 .. 15), the defender last (the last two).
    EXPECT_EQ(Gamers[0]->Count, 6);
    EXPECT_NE(Gamers[0]->IndexOf(23), -1);
    EXPECT_NE(Gamers[2]->IndexOf(15), -1);
    EXPECT_EQ(Held(*Gamers[1]), (std::vector<TCard>{8, 7, 22})) << "kept highest first";
    EXPECT_EQ(Deck->Count, 0);
    EXPECT_EQ(Leader, 1) << "after a discard the old defender leads";
    EXPECT_EQ(Attacker, 1);
    EXPECT_EQ(Defender, 2);
    EXPECT_EQ(CardGame.State, gsAttack);
}

TEST_F(Bout, AfterATakeTheSeatAfterTheTakerLeads)
{
    Lay({{{0, 3, 6}, {4, 22}, {13, 21, 30}}}, {}, Hearts, 0, 1);
    Attack(0, 0);
    Defend(1, 4);
    CardGame.Attack(0, -1);
    CardGame.Attack(2, -1);
    CardGame.TakeOrDiscard(1, true);
    EXPECT_EQ(CountEffect(efTake), 1);
    EXPECT_TRUE(Took);
    EXPECT_EQ(Gamers[1]->Count, 3);
    EXPECT_EQ(CardKnowledge[0], hLeft) << "a card seen on the table is followed into the taker's hand";
    EXPECT_EQ(Leader, 2);
    EXPECT_EQ(Defender, 0);
}

TEST_F(Bout, SixCoveredPairsEndTheAttack)
{
    Lay({{{0, 9, 18, 10, 19, 28, 2}, {1, 11, 20, 12, 21, 29, 22}, {30}}}, {31}, Hearts, 0, 1);
    const std::pair<TCard, TCard> pairs[] = {{0, 1}, {9, 11}, {18, 20}, {10, 12}, {19, 21}, {28, 29}};
    for (const auto& [attack, cover] : pairs) {
        ASSERT_EQ(CardGame.State, gsAttack);
        Attack(0, attack);
        Defend(1, cover);
    }
    EXPECT_EQ(TableHolder->Count, TableLimit);
    EXPECT_EQ(CardGame.State, gsDecide) << "the attacker still holds an eight, but the table is full";
    EXPECT_TRUE(CanAttack(CurrentBout(), Gamers[0]->Cards[Pos(0, 2)])) << "an eight would be allowed by rank alone";
}

TEST_F(Bout, CoveringWithTheLastCardEndsTheAttack)
{
    Lay({{{0, 9}, {1}, {30}}}, {31}, Hearts, 0, 1);
    Attack(0, 0);
    Defend(1, 1);
    EXPECT_EQ(CardGame.State, gsDecide);
}

TEST_F(Bout, ThrowInsGoStraightToTheTaker)
{
    // Seat 2 leads against the human, who gives up holding five cards.
    Lay({{{1, 2, 3, 4, 10}, {14, 5}, {0, 9, 18, 27, 6}}}, {31}, Hearts, 2, 0);
    Attack(2, 0);
    CardGame.Defend(0, -1);
    EXPECT_EQ(CardGame.ThrowInLeft, 4);
    EXPECT_EQ(CardGame.State, gsThrowIn);
    EXPECT_EQ(table.Status, "Батхед подкидывает тебе, еще можно 4 карты.");
    ThrowIn(2, 6);  // a queen: not on the table
    EXPECT_EQ(CountEffect(efHodErr), 1);
    ThrowIn(2, 9);  // six of clubs
    EXPECT_EQ(Held(*TableHolder), (std::vector<TCard>{0}));
    EXPECT_NE(Gamers[0]->IndexOf(9), -1);
    EXPECT_EQ(CardGame.ThrowInLeft, 3);
    EXPECT_EQ(CardGame.State, gsThrowIn);
    EXPECT_EQ(Attacker, 2);
    CardGame.ThrowIn(2, -1);
    EXPECT_EQ(Attacker, 1) << "the other seat may throw in next";
    EXPECT_EQ(CardGame.State, gsThrowIn);
    ThrowIn(1, 5);  // a jack: only the six lies on the table
    EXPECT_EQ(CountEffect(efHodErr), 2);
    CardGame.ThrowIn(1, -1);
    EXPECT_EQ(CardGame.State, gsTake);
    EXPECT_EQ(table.Status, "Забирай карты!");

    // The human takes without a click.
    EXPECT_TRUE(CardGame.ComputerStep());
    EXPECT_EQ(Gamers[0]->Count, 7);
    EXPECT_TRUE(Took);
}

TEST_F(Bout, TheLastThrowInAllowedEndsTheSeries)
{
    Lay({{{1, 10}, {}, {0, 9, 18}}}, {31}, Hearts, 2, 0);
    Attack(2, 0);
    CardGame.Defend(0, -1);
    EXPECT_EQ(CardGame.ThrowInLeft, 1);
    ThrowIn(2, 9);
    EXPECT_EQ(CardGame.State, gsTake);
    EXPECT_EQ(Gamers[0]->Count, 3);
}

TEST_F(Bout, AThrowerOutOfCardsPasses)
{
    Lay({{{1, 2, 3, 10}, {}, {0, 9}}}, {31}, Hearts, 2, 0);
    Attack(2, 0);
    CardGame.Defend(0, -1);
    ThrowIn(2, 9);  // his last card
    EXPECT_EQ(CardGame.ThrowInLeft, 2);
    EXPECT_EQ(CardGame.State, gsTake) << "out of cards he passes, and nobody else holds cards to throw in";
}

TEST_F(Bout, TheComputerWaitsWhileItIsTheHumansTurn)
{
    Lay({{{0, 1}, {9, 10}, {18, 19}}}, {31}, Hearts, 0, 1);
    HolderCounts.fill(-7);
    ActingHandCount = -7;
    EXPECT_FALSE(CardGame.ComputerStep());
    EXPECT_EQ(HolderCounts[0], -7) << "the view is left alone";
    EXPECT_EQ(ActingHandCount, -7);
    EXPECT_EQ(TableHolder->Count, 0);
}

TEST_F(Bout, AComputerLeaderAlwaysPlaysAFirstCard)
{
    Lay({{{0, 1}, {9, 10, 35}, {18, 19}}}, {31}, Hearts, 1, 2);
    EXPECT_TRUE(CardGame.ComputerStep());
    EXPECT_EQ(TableHolder->Count, 1);
    EXPECT_EQ(CardGame.State, gsDefend);
    EXPECT_EQ(ActingSeat, 1);
}

TEST_F(Bout, TheGameEndsWhenOnlyTheLeaderMayHoldCards)
{
    // Seat 0 attacks seat 1, which beats with its last card; the deck and
    // seat 2 are empty. Seat 0 keeps a card and loses.
    Lay({{{0, 9}, {1}, {}}}, {}, Hearts, 0, 1);
    Attack(0, 0);
    Defend(1, 1);
    CardGame.TakeOrDiscard(1, false);
    EXPECT_EQ(CardGame.State, gsOver);
    EXPECT_EQ(Loser, 0);

    // The same with the leader's last card: nobody holds cards, a draw.
    Lay({{{0}, {1}, {}}}, {}, Hearts, 0, 1);
    Attack(0, 0);
    Defend(1, 1);
    CardGame.TakeOrDiscard(1, false);
    EXPECT_EQ(CardGame.State, gsOver);
    EXPECT_EQ(Loser, NoSeat);
}

}  // namespace
