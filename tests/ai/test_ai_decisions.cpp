// The computer players' four decisions: attack, take or discard, defence and
// throw-in. Every case lays the cards out in real holders, fills the view from
// them with the engine's own FillComputerView, as its computer step does, and
// sets the card knowledge by hand. The expected numbers are worked out from
// the definitions of the measures; the comments give the counts they come
// from. Hearts (suit 3) are trumps.
//
// Cards: spades 0..8, clubs 9..17, diamonds 18..26, hearts 27..35; in each
// suit the six first and the ace last (0 ♠6, 4 ♠10, 8 ♠Т, 13 ♣10, 35 ♥Т).
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "ai/untAI.h"
#include "base/untCodePage.h"
#include "engine/untGame.h"
#include "engine/untHeadlessTable.h"
#include "rules/untHolders.h"
#include "engine/untProgramState.h"
#include "base/untTypes.h"
#include "base/untOptions.h"

namespace {

using TLines = std::vector<std::string>;

// Where some cards are known to be.
struct TKnown {
    std::uint8_t Where;
    std::vector<TCard> Cards;
};

// The cards of a game: the three hands, the deck and the table (in the order
// the cards were played onto it).
struct TLayout {
    std::vector<TCard> Human{}, Left{}, Right{}, Deck{}, Table{};
};

class AIDecisions : public ::testing::Test {
protected:
    THeadlessTable table;

    void SetUp() override
    {
        savedTable = CardTable;
        CardTable = &table;
        ResetProgramState();
        TrumpSuit = 3;
    }

    void TearDown() override
    {
        ResetProgramState();
        CardTable = savedTable;
    }

    static void ReleaseHolders() { ReleaseGameHolders(); }

    // Fresh holders laid out as in a game (the computer players' hands sorted
    // highest first), filled with the layout; Attacker and Defender set; the
    // view copied from the holders for the acting seat; the log emptied.
    void Deal(const TLayout& layout, std::uint8_t attacker, std::uint8_t defender, std::uint8_t acting)
    {
        ReleaseHolders();
        CreateGameHolders(table.Width, table.Height);
        for (TCard c : layout.Human)
            Gamers[hHuman]->Add(c);
        for (TCard c : layout.Left)
            Gamers[hLeft]->Add(c);
        for (TCard c : layout.Right)
            Gamers[hRight]->Add(c);
        for (TCard c : layout.Deck)
            Deck->Add(c);
        for (TCard c : layout.Table)
            TableHolder->Add(c);
        Attacker = attacker;
        Defender = defender;

        FillComputerView(acting);

        table.DebugLines.clear();
    }

    // Everything not listed is in the discard pile, out of every measure.
    static void Know(const std::vector<TKnown>& known)
    {
        CardKnowledge.fill(hDiscard);
        for (const TKnown& k : known)
            for (TCard c : k.Cards)
                CardKnowledge[c] = k.Where;
    }

    static std::vector<TCard> Hand() { return {ActingHand.begin(), ActingHand.begin() + ActingHandCount}; }

    // The log as readable text.
    TLines Log() const
    {
        TLines lines;
        for (const std::string& line : table.DebugLines)
            lines.push_back(OemToUtf8(line));
        return lines;
    }

private:
    TWindowOps* savedTable = nullptr;
};

using AIAttack = AIDecisions;
using AITake = AIDecisions;
using AIDefence = AIDecisions;
using AIThrowIn = AIDecisions;

// ============================================================== attack

TEST_F(AIAttack, AttackThresholdByDeckSeatsAndDirection)
{
    struct Case {
        std::uint8_t seat;
        int defender;
        std::array<std::int32_t, 3> hands;
        std::int32_t deck;
        std::int32_t expected;
    };
    const Case cases[] = {
        // All three hold cards: raised when the defender is the seat after the attacker.
        {1, 2, {6, 6, 6}, 10, 85},
        {2, 0, {6, 6, 6}, 10, 85},
        {2, 1, {6, 6, 6}, 10, 75},
        {1, 0, {6, 6, 6}, 10, 75},
        {1, 2, {6, 6, 6}, 0, 60},
        {2, 0, {1, 1, 1}, 0, 60},
        {2, 1, {6, 6, 6}, 0, 50},
        {1, 0, {6, 6, 6}, 0, 50},
        // Two players left: never raised.
        {1, 2, {0, 6, 6}, 10, 75},
        {2, 0, {6, 0, 6}, 10, 75},
        {2, 0, {6, 0, 6}, 0, 50},
        {1, 2, {0, 6, 6}, 0, 50},
    };
    for (const Case& c : cases) {
        HolderCounts = {c.hands[0], c.hands[1], c.hands[2], c.deck, 0, 0};
        ActingSeat = c.seat;
        EXPECT_EQ(AttackThreshold(c.defender), c.expected)
            << int(c.seat) << "->" << c.defender << " hands " << c.hands[0] << "," << c.hands[1] << ","
            << c.hands[2] << " deck " << c.deck;
    }
}

TEST_F(AIAttack, FirstCardIsTheBestScoredOneWithTheFullBlock)
{
    // Seat 1 leads against seat 2. Live cards besides the own hand: ♠6 (at
    // the defender), ♠В and ♥9 (unknown), ♣10 (the human's), ♦8 (the deck's
    // face-up card): n = 5. The defender may hold ♠6, ♠В, ♥9: n = 3.
    Know({{hRight, {0}}, {Unknown, {5, 30, 28, 7, 21, 12, 3, 18}}, {hHuman, {13}}, {hDeck, {20}}});
    Deal({.Human = {13}, .Left = {3, 12, 18, 21, 28, 7}, .Right = {0, 5}, .Deck = {20, 30}}, 1, 2, 1);
    ASSERT_EQ(Hand(), (std::vector<TCard>{28, 7, 21, 12, 3, 18}));

    EXPECT_EQ(ChooseAttack(true, 2), 3);
    // Row 0: (80 Def + 15 Att + 5 Par) div 100 + 1. ♥7 beats 4 of 5, ♠К 2,
    // ♦9 and ♠9 one; only ♥9 beats ♦9, ♣9, ♦6, ♠К and ♥7, ♠В and ♥9 beat ♠9;
    // the three nines pair with each other (2 of 3).
    EXPECT_EQ(Log(), (TLines{
                         "",
                         "AI №1 заходит.",
                         "♥7: !Def=20 Att=66 Par=0 >> 26",
                         "♠К: !Def=60 Att=66 Par=0 >> 58",
                         "♦9: !Def=80 Att=66 Par=66 >> 78",
                         "♣9: !Def=100 Att=66 Par=66 >> 94",
                         "♠9: !Def=80 Att=33 Par=66 >> 73",
                         "♦6: !Def=100 Att=66 Par=0 >> 90",
                     }));
}

TEST_F(AIAttack, FirstCardIsPlayedHoweverPoorAndTiesGoToTheLowerCard)
{
    // Two trump top cards beat everything live (♠6, ♥6): Def 0 each. Far
    // below the 85 that seat 2 would need to add a card against seat 0.
    Know({{Unknown, {0, 27, 35, 34}}});
    Deal({.Human = {0, 27}, .Left = {1}, .Right = {35, 34}, .Deck = {2}}, 2, 0, 2);
    ASSERT_EQ(Hand(), (std::vector<TCard>{35, 34}));

    EXPECT_EQ(ChooseAttack(true, 0), 1);
    EXPECT_EQ(Log(), (TLines{"", "AI №2 заходит.", "♥Т: !Def=0 Att=100 Par=0 >> 16", "♥К: !Def=0 Att=100 Par=0 >> 16"}));
}

TEST_F(AIAttack, WeightRowFollowsTheSeatsAndTheKindOfAttack)
{
    // Seat 1 holds ♣10 and ♠10 (a pair: Par 33 each) and attacks seat 2.
    // Live: ♦10 (on the table, or the human's when the table is empty), ♠6,
    // ♣6, ♠В, ♣7 unknown: ♣10 beats 2 of 5 (Def 60), ♠10 one (Def 80); of
    // the four unknown only ♠В beats ♠10 (Att 75 and 100). With ♦10 gone to
    // the discard pile instead: n = 4, Def 50 and 75.
    struct Case {
        const char* what;
        bool first;
        TLayout layout;
        std::uint8_t tenOfDiamonds;
        TLines lines;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"row 0: three seats, first card", true,
         {.Human = {22}, .Left = {4, 13}, .Right = {0, 9}, .Deck = {5, 10}}, hHuman,
         {"♣10: !Def=60 Att=100 Par=33 >> 65", "♠10: !Def=80 Att=75 Par=33 >> 77"}, 1},
        {"row 1: three seats, adding (below the 85 needed)", false,
         {.Human = {5}, .Left = {4, 13}, .Right = {0, 9}, .Deck = {10}, .Table = {22}}, hTable,
         {"♣10: !Def=60 Att=100 Par=33 >> 67", "♠10: !Def=80 Att=75 Par=33 >> 80"}, -1},
        {"row 2: the others hold more, adding (75 needed)", false,
         {.Left = {4, 13}, .Right = {0, 9, 5}, .Deck = {10}, .Table = {22}}, hTable,
         {"♣10: !Def=60 Att=100 Par=33 >> 71", "♠10: !Def=80 Att=75 Par=33 >> 79"}, 1},
        {"row 2 also for a first card", true,
         {.Left = {4, 13}, .Right = {0, 9, 5}, .Deck = {10}}, hDiscard,
         {"♣10: !Def=50 Att=100 Par=33 >> 63", "♠10: !Def=75 Att=75 Par=33 >> 76"}, 1},
        {"row 3: the others hold as many", false,
         {.Left = {4, 13}, .Right = {0, 9}, .Deck = {5, 10}, .Table = {22}}, hTable,
         {"♣10: !Def=60 Att=100 Par=33 >> 80", "♠10: !Def=80 Att=75 Par=33 >> 73"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Know({{Unknown, {0, 9, 5, 10, 4, 13}}, {c.tenOfDiamonds, {22}}});
        Deal(c.layout, 1, 2, 1);
        ASSERT_EQ(Hand(), (std::vector<TCard>{13, 4}));
        const auto before = CardKnowledge;
        const bool twoPlayers = c.layout.Human.empty();

        EXPECT_EQ(ChooseAttack(c.first, 2), c.expected);

        TLines expectedLog{"", "AI №1 заходит."};
        expectedLog.insert(expectedLog.end(), c.lines.begin(), c.lines.end());
        EXPECT_EQ(Log(), expectedLog);

        // With two players left the own cards become the own seat's and every
        // unknown card the defender's; with three nothing is assumed.
        auto after = before;
        if (twoPlayers) {
            for (TCard own : {4, 13})
                after[own] = hLeft;
            for (TCard unseen : {0, 9, 5, 10})
                after[unseen] = hRight;
        }
        EXPECT_EQ(CardKnowledge, after);
    }
}

TEST_F(AIAttack, TwoPlayersLeftGiveEveryUnseenCardToTheOtherSeat)
{
    // Seat 2 leads against the human; the left player is out of cards.
    ResetKnowledge();
    CardKnowledge[8] = hDiscard;
    CardKnowledge[17] = hDeck;  // the face-up bottom card
    CardKnowledge[1] = hHuman;
    Deal({.Human = {0, 1}, .Right = {6, 4}, .Deck = {2, 17}}, 2, 0, 2);

    // Row 3 (the human holds no more than seat 2). 33 live cards: ♠Д beats
    // five spades, ♠10 four; of the 32 the human may hold now, ♠К and nine
    // trumps beat ♠Д, ♠В too beats ♠10.
    EXPECT_EQ(ChooseAttack(true, 0), 0);
    EXPECT_EQ(Log(), (TLines{"", "AI №2 заходит.", "♠Д: !Def=85 Att=68 Par=0 >> 68",
                             "♠10: !Def=88 Att=65 Par=0 >> 67"}));
    for (int c = 0; c < CardCount; ++c) {
        std::uint8_t expected = hHuman;
        if (c == 4 || c == 6)
            expected = hRight;
        else if (c == 8)
            expected = hDiscard;
        else if (c == 17)
            expected = hDeck;
        EXPECT_EQ(CardKnowledge[c], expected) << "card " << c;
    }
}

TEST_F(AIAttack, AddingNeedsTheThresholdScore)
{
    // The attacker holds ♦К (its rank is not on the table: score 0) and ♠10,
    // which may join ♣10/♣В. Each knowledge set gives ♠10 one score in row 1
    // (85 Def + 15 Att):
    //   75: beats ♠6 ♠7 ♠8 of 10 live (Def 70); no unknown card beats it.
    //   74: beats ♠6 ♠7 of 8 (Def 75); of ♠В ♦6 ♦7 unknown ♠В beats it (66).
    //   85: beats ♠6 ♠7 of 13 (Def 85); of five unknown ♠В beats it (80).
    //   58: beats ♠6 ♠7 of 4 (Def 50); nothing unknown beats it.
    const std::vector<TKnown> s75{{Unknown, {0, 1, 2, 18, 19, 20, 21, 22}}, {hTable, {13, 14}}};
    const std::vector<TKnown> s74{{hHuman, {0, 1, 20}}, {hTable, {13, 14}}, {Unknown, {5, 18, 19}}};
    const std::vector<TKnown> s85{
        {hHuman, {0, 1, 9, 10, 11, 12}}, {hTable, {13, 14}}, {Unknown, {5, 18, 19, 20, 21}}};
    const std::vector<TKnown> s58{{Unknown, {0, 1}}, {hTable, {13, 14}}};
    const std::vector<TCard> hand{4, 25};
    const std::vector<TCard> onTable{13, 14};

    struct Case {
        const char* what;
        const std::vector<TKnown>& known;
        std::uint8_t seat;
        int defender;
        TLayout layout;
        const char* line;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"75 of 75", s75, 2, 1, {.Human = {2, 18}, .Left = {0, 1}, .Right = hand, .Deck = {19, 20, 21, 22}, .Table = onTable},
         "♠10: !Def=70 Att=100 Par=0 >> 75", 1},
        {"74 of 75", s74, 2, 1, {.Human = {0, 1, 20}, .Left = {5, 18}, .Right = hand, .Deck = {19}, .Table = onTable},
         "♠10: !Def=75 Att=66 Par=0 >> 74", -1},
        {"75 of 75, seat 1 against the human", s75, 1, 0, {.Human = {0, 1}, .Left = hand, .Right = {2, 18}, .Deck = {19, 20, 21, 22}, .Table = onTable},
         "♠10: !Def=70 Att=100 Par=0 >> 75", 1},
        {"75 of 85, seat 1 against seat 2", s75, 1, 2, {.Human = {2, 18}, .Left = hand, .Right = {0, 1}, .Deck = {19, 20, 21, 22}, .Table = onTable},
         "♠10: !Def=70 Att=100 Par=0 >> 75", -1},
        {"75 of 85, seat 2 against the human", s75, 2, 0, {.Human = {0, 1}, .Left = {2, 18}, .Right = hand, .Deck = {19, 20, 21, 22}, .Table = onTable},
         "♠10: !Def=70 Att=100 Par=0 >> 75", -1},
        {"85 of 85", s85, 1, 2, {.Human = {0, 1, 9, 10, 11, 12}, .Left = hand, .Right = {5, 18}, .Deck = {19, 20, 21}, .Table = onTable},
         "♠10: !Def=85 Att=80 Par=0 >> 85", 1},
        {"58 of 50, deck empty, seat 1 against the human", s58, 1, 0, {.Human = {0}, .Left = hand, .Right = {1}, .Table = onTable},
         "♠10: !Def=50 Att=100 Par=0 >> 58", 1},
        {"58 of 50, deck empty, seat 2 against seat 1", s58, 2, 1, {.Human = {0}, .Left = {1}, .Right = hand, .Table = onTable},
         "♠10: !Def=50 Att=100 Par=0 >> 58", 1},
        {"58 of 60, deck empty, seat 1 against seat 2", s58, 1, 2, {.Human = {0}, .Left = hand, .Right = {1}, .Table = onTable},
         "♠10: !Def=50 Att=100 Par=0 >> 58", -1},
        {"58 of 60, deck empty, seat 2 against the human", s58, 2, 0, {.Human = {0}, .Left = {1}, .Right = hand, .Table = onTable},
         "♠10: !Def=50 Att=100 Par=0 >> 58", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Know(c.known);
        Deal(c.layout, c.seat, c.defender, c.seat);
        ASSERT_EQ(Hand(), (std::vector<TCard>{25, 4}));

        EXPECT_EQ(ChooseAttack(false, c.defender), c.expected);
        const TLines log = Log();
        ASSERT_EQ(log.size(), 4u);
        EXPECT_EQ(log[2], "♦К:  >> 0");
        EXPECT_EQ(log[3], c.line);
    }
}

TEST_F(AIAttack, TheLastCardCountsAsAFirstCard)
{
    // Seat 1 holds only ♠10; ♣10/♣В lie on the table; the deck is empty, so
    // adding against seat 2 would need 60. Live: ♠6 ♠7 unknown and the
    // table: Def 50, Att 100. Row 0 gives 56 (row 1 would give 58).
    Know({{Unknown, {0, 1}}, {hTable, {13, 14}}});
    Deal({.Human = {0}, .Left = {4}, .Right = {1}, .Table = {13, 14}}, 1, 2, 1);
    EXPECT_EQ(ChooseAttack(false, 2), 0);
    EXPECT_EQ(Log(), (TLines{"", "AI №1 заходит.", "♠10: !Def=50 Att=100 Par=0 >> 56"}));

    // ...but only when its rank may join the table.
    Deal({.Human = {0}, .Left = {25}, .Right = {1}, .Table = {13, 14}}, 1, 2, 1);
    EXPECT_EQ(ChooseAttack(false, 2), -1);
    EXPECT_EQ(Log(), (TLines{"", "AI №1 заходит.", "♦К:  >> 0"}));
}

// ====================================================== take or discard

struct TTakeCase {
    const char* what;
    std::vector<TKnown> known;
    TLayout layout;
    const char* line;
    bool take;
};

TEST_F(AITake, WhileTheDeckHoldsCardsTheTableMustBeatTheHandAndTheCardsToCome)
{
    // Seat 2 decides. The averages are of CardStrength over the own hand
    // (my), the table (ns) and the unknown cards and the deck's face-up card
    // outside the own hand (pack).
    const TTakeCase cases[] = {
        // Live ♦6 ♥Т (table) ♠7 (unknown) ♥9 (face-up) ♥6 (human): ♥Т beats
        // 4 of 5, ♦6 none: ns 40; ♠7 0 and ♥9 60: pack 30; two sixes: my 0.
        {"table above both",
         {{hTable, {18, 35}}, {Unknown, {1, 0, 9}}, {hDeck, {30}}, {hHuman, {27}}},
         {.Human = {27}, .Left = {2}, .Right = {0, 9}, .Deck = {30, 1}, .Table = {18, 35}},
         "my=0 ns=40 pack=30 >> TAKE=1", true},
        // ♥К unknown instead of ♠7: 60, and ♥9 40: pack 50.
        {"cards to come above the table",
         {{hTable, {18, 35}}, {Unknown, {34, 0, 9}}, {hDeck, {30}}, {hHuman, {27}}},
         {.Human = {27}, .Left = {2}, .Right = {0, 9}, .Deck = {30, 34}, .Table = {18, 35}},
         "my=0 ns=40 pack=50 >> TAKE=0", false},
        // ♦7 beats ♦6 of ♦7 ♦6 ♣6 ♣7: 25; ♣7 beats ♣6: 25.
        {"table equal to the cards to come",
         {{hTable, {19}}, {hHuman, {18}}, {hLeft, {9}}, {Unknown, {10, 0}}},
         {.Human = {18}, .Left = {9}, .Right = {0}, .Deck = {10}, .Table = {19}},
         "my=0 ns=25 pack=25 >> TAKE=0", false},
        // ♠7 in hand beats ♠6 of ♦7 ♦6 ♠6 ♣6: 25, as ♦7 does.
        {"table equal to the hand",
         {{hTable, {19}}, {hHuman, {18, 0}}, {Unknown, {9, 1}}},
         {.Human = {18, 0}, .Left = {2}, .Right = {1}, .Deck = {9}, .Table = {19}},
         "my=25 ns=25 pack=0 >> TAKE=0", false},
        // An empty hand averages 0: the first case's table is taken.
        {"empty hand, strong table",
         {{hTable, {18, 35}}, {Unknown, {1}}, {hDeck, {30}}, {hHuman, {27}}},
         {.Human = {27}, .Left = {2}, .Deck = {30, 1}, .Table = {18, 35}},
         "my=0 ns=40 pack=30 >> TAKE=1", true},
        {"empty hand, table of sixes",
         {{hTable, {18, 0}}, {Unknown, {9}}},
         {.Human = {27}, .Left = {2}, .Deck = {9}, .Table = {18, 0}},
         "my=0 ns=0 pack=0 >> TAKE=0", false},
    };
    for (const TTakeCase& c : cases) {
        SCOPED_TRACE(c.what);
        Know(c.known);
        Deal(c.layout, 1, 2, 2);
        EXPECT_EQ(ChooseTakeOrDiscard(), c.take);
        EXPECT_EQ(Log(), (TLines{"", c.line}));
    }
}

TEST_F(AITake, WithTheDeckEmptyTheTableMustBeatSixtyAndLeaveTheOthersAhead)
{
    // Nothing is left to come: pack reads 60. Seat 2 holds two sixes (my 0)
    // unless said otherwise; every card in the others' hands is live.
    const TTakeCase cases[] = {
        // ♥Т beats 6 of 7 live (85), ♥К 5 (71): ns 78. The others hold 5, this
        // seat 2, the table 2: 5 - 2 > 2.
        {"strong table, others ahead",
         {{hTable, {34, 35}}, {hHuman, {1, 2, 3}}, {hLeft, {10, 11}}, {Unknown, {0, 9}}},
         {.Human = {1, 2, 3}, .Left = {10, 11}, .Right = {0, 9}, .Table = {34, 35}},
         "my=0 ns=78 pack=60 >> TAKE=1", true},
        // One card fewer at seat 1: 83 and 66, ns 74; 4 - 2 is not above 2.
        {"the others would not stay ahead",
         {{hTable, {34, 35}}, {hHuman, {1, 2, 3}}, {hLeft, {10}}, {Unknown, {0, 9}}},
         {.Human = {1, 2, 3}, .Left = {10}, .Right = {0, 9}, .Table = {34, 35}},
         "my=0 ns=74 pack=60 >> TAKE=0", false},
        // ♠Д beats ♠7 ♠8 ♠9 of 5 live: exactly 60.
        {"table of exactly 60",
         {{hTable, {6}}, {hHuman, {1, 2, 3}}, {hLeft, {35}}, {Unknown, {0, 9}}},
         {.Human = {1, 2, 3}, .Left = {35}, .Right = {0, 9}, .Table = {6}},
         "my=0 ns=60 pack=60 >> TAKE=0", false},
        // ♠10 at seat 1 instead of ♥Т: ♠Д beats 4 of 5.
        {"table of 80",
         {{hTable, {6}}, {hHuman, {1, 2, 3}}, {hLeft, {4}}, {Unknown, {0, 9}}},
         {.Human = {1, 2, 3}, .Left = {4}, .Right = {0, 9}, .Table = {6}},
         "my=0 ns=80 pack=60 >> TAKE=1", true},
        // ♠Т and ♠К beat every live card: my 100.
        {"hand stronger than the table",
         {{hTable, {6}}, {hHuman, {1, 2, 3}}, {hLeft, {4}}, {Unknown, {8, 7}}},
         {.Human = {1, 2, 3}, .Left = {4}, .Right = {8, 7}, .Table = {6}},
         "my=100 ns=80 pack=60 >> TAKE=0", false},
        // Beaten with the last card: the cards go to the discard pile.
        {"empty hand",
         {{hTable, {6}}, {hHuman, {1, 2, 3}}, {hLeft, {4}}},
         {.Human = {1, 2, 3}, .Left = {4}, .Table = {6}},
         "my=0 ns=80 pack=60 >> TAKE=0", false},
    };
    for (const TTakeCase& c : cases) {
        SCOPED_TRACE(c.what);
        Know(c.known);
        Deal(c.layout, 1, 2, 2);
        EXPECT_EQ(ChooseTakeOrDiscard(), c.take);
        EXPECT_EQ(Log(), (TLines{"", c.line}));
    }
}

TEST_F(AITake, TheLastCardWithTheDeckEmptyNeverTakesAndWritesNothing)
{
    // With a second, worthless card the table of 80 would be taken...
    Know({{hTable, {6}}, {hHuman, {1, 2, 3}}, {hLeft, {4}}, {Unknown, {0, 9}}});
    Deal({.Human = {1, 2, 3}, .Left = {4}, .Right = {0, 9}, .Table = {6}}, 1, 2, 2);
    ASSERT_TRUE(ChooseTakeOrDiscard());

    // ...but not with one card left.
    Know({{hTable, {6}}, {hHuman, {1, 2, 3}}, {hLeft, {4}}, {Unknown, {0}}});
    Deal({.Human = {1, 2, 3}, .Left = {4}, .Right = {0}, .Table = {6}}, 1, 2, 2);
    EXPECT_FALSE(ChooseTakeOrDiscard());
    EXPECT_TRUE(table.DebugLines.empty());
}

// ============================================================== defence

TEST_F(AIDefence, TakingWritesOnlyTheTakeBlock)
{
    // ♦7 could beat the ♦6 lying last, but the table (♥К 60, ♥Т 80, ♦6 0 of
    // 5 live: ns 46) is worth more than the hand (♦7 20, ♠6 0: my 10) and
    // than the deck's ♥9 (40).
    Know({{hTable, {34, 35, 18}}, {hDeck, {30}}, {hHuman, {1}}, {Unknown, {19, 0}}});
    Deal({.Human = {1}, .Left = {2}, .Right = {19, 0}, .Deck = {30}, .Table = {34, 35, 18}}, 1, 2, 2);
    ASSERT_TRUE(CanDefend(BoutView, Gamers[2]->Cards[0]));

    EXPECT_EQ(ChooseDefence(), -1);
    EXPECT_EQ(Log(), (TLines{"", "my=10 ns=46 pack=40 >> TAKE=1"}));
}

TEST_F(AIDefence, BeatsWithTheBestScoredCardThatBeats)
{
    // Seat 1 leads ♠9 against seat 2. Live besides the own hand: ♠9 (table),
    // ♠Т (the human's), ♠6 ♣В (unknown), ♦10 (seat 1's), ♥В (face-up): n = 6.
    // Risk: ♥6's rank has one unsure card left (♠6): 0; the queens are all
    // gone: 0; the jacks have two unsure (♣В, ♥В): 33; the tens one known
    // (♦10): 33. ♦7 cannot beat ♠9.
    // Take block: hand (83 + 33 + 33 + 33 + 0) div 5 = 36, table ♠9 16, to
    // come ♠6 0, ♣В 0, ♥В 83: 27.
    const std::vector<TKnown> known{
        {hTable, {3}}, {hHuman, {8}}, {Unknown, {0, 14, 27, 6, 5, 4, 19}}, {hLeft, {22}}, {hDeck, {32}}};
    Know(known);
    Deal({.Human = {8}, .Left = {22}, .Right = {27, 6, 5, 4, 19}, .Deck = {32, 0, 14}, .Table = {3}}, 1, 2, 2);
    ASSERT_EQ(Hand(), (std::vector<TCard>{27, 6, 5, 4, 19}));

    // ♠Д, not the lowest card that beats: its rank cannot come back.
    EXPECT_EQ(ChooseDefence(), 1);
    EXPECT_EQ(Log(), (TLines{
                         "",
                         "my=36 ns=16 pack=27 >> TAKE=0",
                         "",
                         "AI №2 бъется.",
                         "♥6: !Def=17 !Podk=100 >> 42",
                         "♠Д: !Def=67 !Podk=100 >> 77",
                         "♠В: !Def=67 !Podk=67 >> 68",
                         "♠10: !Def=67 !Podk=67 >> 68",
                         "♦7:  >> -1",
                     }));

    // Without the queen ♠В and ♠10 tie: the lower card, at the larger position.
    Know(known);
    CardKnowledge[6] = hDiscard;
    Deal({.Human = {8}, .Left = {22}, .Right = {27, 5, 4, 19}, .Deck = {32, 0, 14}, .Table = {3}}, 1, 2, 2);
    EXPECT_EQ(ChooseDefence(), 2);
    EXPECT_EQ(Log()[1], "my=37 ns=16 pack=27 >> TAKE=0");
}

TEST_F(AIDefence, NothingBeatsSoTheDefenderTakes)
{
    // ♠Т led; the hand has no trump and no higher spade. Live ♠Т ♠6 ♣6 ♦6:
    // each of the hand's cards beats one of 4 (my 25), ♠Т too (ns 25).
    Know({{hTable, {8}}, {Unknown, {0, 9, 18, 26, 17, 7}}});
    Deal({.Human = {0}, .Left = {9}, .Right = {7, 17, 26}, .Deck = {18}, .Table = {8}}, 1, 2, 2);
    ASSERT_EQ(Hand(), (std::vector<TCard>{26, 17, 7}));

    EXPECT_EQ(ChooseDefence(), -1);
    EXPECT_EQ(Log(), (TLines{
                         "",
                         "my=25 ns=25 pack=0 >> TAKE=0",
                         "",
                         "AI №2 бъется.",
                         "♦Т:  >> -1",
                         "♣Т:  >> -1",
                         "♠К:  >> -1",
                     }));
}

TEST_F(AIDefence, LastCardWithTheDeckEmptyBeatsWithoutATakeBlock)
{
    // Seat 2 leads ♠9 against seat 1, which holds only ♠Т. Live ♠9 ♠6 ♥Т:
    // ♠Т beats two (Def 34); of the other aces ♥Т is the human's: risk 33.
    Know({{hTable, {3}}, {Unknown, {0, 8}}, {hHuman, {35}}});
    Deal({.Human = {35}, .Left = {8}, .Right = {0}, .Table = {3}}, 2, 1, 1);

    EXPECT_EQ(ChooseDefence(), 0);
    EXPECT_EQ(Log(), (TLines{"", "AI №1 бъется.", "♠Т: !Def=34 !Podk=67 >> 44"}));
}

TEST_F(AIDefence, EmptyHandGivesUp)
{
    Know({{hTable, {0}}, {Unknown, {9}}});
    Deal({.Human = {1}, .Left = {2}, .Deck = {9}, .Table = {0}}, 1, 2, 2);

    EXPECT_EQ(ChooseDefence(), -1);
    EXPECT_EQ(Log(), (TLines{"", "my=0 ns=0 pack=0 >> TAKE=0", "", "AI №2 бъется."}));
}

// ============================================================= throw-in

TEST_F(AIThrowIn, GivesAwayOnlyAWeakCardUnlessItIsTheLast)
{
    // Seat 2 took; seat 1 may throw in to the ♣9 on the table. ♠9 beats ♠6
    // ♠7 ♠8 out of 17 live cards (17) or, with ♦10 discarded, of 16 (18); the
    // trump ♥9 beats every live card, all of them plain.
    const std::vector<TKnown> live17{
        {Unknown, {0, 1, 2, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 30, 3}}, {hTable, {12}}};
    std::vector<TKnown> live16 = live17;
    live16.push_back({hDiscard, {22}});

    struct Case {
        const char* what;
        const std::vector<TKnown>& known;
        std::vector<TCard> hand;
        TLines lines;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"strength 17 of two cards", live17, {3, 30}, {"♥9: Def=101 >> 101", "♠9: Def=18 >> 18"}, 1},
        {"strength 18 of two cards", live16, {3, 30}, {"♥9: Def=101 >> 101", "♠9: Def=19 >> 19"}, -1},
        {"the last card, however strong", live16, {30}, {"♥9: Def=101 >> 101"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Know(c.known);
        Deal({.Human = {23, 24}, .Left = c.hand, .Right = {0, 1, 2}, .Deck = {18, 19}, .Table = {12}}, 1, 2, 1);

        EXPECT_EQ(ChooseThrowIn(), c.expected);
        TLines expectedLog{"", "AI №1 подкидывает."};
        expectedLog.insert(expectedLog.end(), c.lines.begin(), c.lines.end());
        EXPECT_EQ(Log(), expectedLog);
    }
}

TEST_F(AIThrowIn, NothingOfARankOnTheTable)
{
    Know({{Unknown, {0, 1, 2, 30, 3}}, {hTable, {13, 14}}});
    for (const std::vector<TCard>& hand : {std::vector<TCard>{3, 30}, std::vector<TCard>{30}}) {
        Deal({.Human = {0}, .Left = hand, .Right = {1, 2}, .Table = {13, 14}}, 1, 2, 1);
        EXPECT_EQ(ChooseThrowIn(), -1) << hand.size() << " cards";
        TLines expectedLog{"", "AI №1 подкидывает.", "♥9:  >> 2147483647"};
        if (hand.size() == 2)
            expectedLog.push_back("♠9:  >> 2147483647");
        EXPECT_EQ(Log(), expectedLog);
    }
}

TEST_F(AIThrowIn, TheWeakestAllowedCardAndOnTiesTheLowerOne)
{
    // ♦9 on the table; seat 2 throws in to seat 0 and holds ♣9 and ♠9. Live:
    // ♦9, ♠6, ♦10 ♦В ♦Д and, in the first case, ♣6.
    struct Case {
        const char* what;
        std::uint8_t sixOfClubs;
        TLines lines;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"equal: each beats one six of 6", Unknown, {"♣9: Def=17 >> 17", "♠9: Def=17 >> 17"}, 1},
        {"♣9 beats nothing of 5", hDiscard, {"♣9: Def=1 >> 1", "♠9: Def=21 >> 21"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Know({{Unknown, {0, 22, 23, 24, 12, 3}}, {hTable, {21}}, {c.sixOfClubs, {9}}});
        Deal({.Human = {0, 22}, .Left = {23, 24}, .Right = {3, 12}, .Table = {21}}, 2, 0, 2);
        ASSERT_EQ(Hand(), (std::vector<TCard>{12, 3}));

        EXPECT_EQ(ChooseThrowIn(), c.expected);
        TLines expectedLog{"", "AI №2 подкидывает."};
        expectedLog.insert(expectedLog.end(), c.lines.begin(), c.lines.end());
        EXPECT_EQ(Log(), expectedLog);
    }
}

}  // namespace
