// The computer players' view: the card-location knowledge, the measures the
// decisions score cards with, the choice of the best position and the lines
// the decisions write to the debug log.
#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <tuple>

#include "ai/untAI.h"
#include "engine/untHeadlessTable.h"
#include "engine/untProgramState.h"

namespace {

// Installs a headless table and starts every test from an empty view with
// nothing known and hearts (suit 3) as trumps; puts everything back after.
class AIView : public ::testing::Test {
protected:
    THeadlessTable table;

    void SetUp() override
    {
        savedTable = CardTable;
        CardTable = &table;
        ResetProgramState();
        TrumpSuit = 3;
        HolderCounts = {6, 6, 6, 18, 0, 0};
        TableCards.fill(NoCard);
        TableCount = 0;
        ActingSeat = 1;
        ActingHand.fill(NoCard);
        ActingHandCount = 0;
    }

    void TearDown() override
    {
        CardTable = savedTable;
        ResetProgramState();
    }

    static void SetHand(std::initializer_list<TCard> cards)
    {
        ActingHand.fill(NoCard);
        ActingHandCount = 0;
        for (TCard c : cards)
            ActingHand[ActingHandCount++] = c;
    }

    static void SetTable(std::initializer_list<TCard> cards)
    {
        TableCards.fill(NoCard);
        TableCount = 0;
        for (TCard c : cards)
            TableCards[TableCount++] = c;
    }

    static void KnowAll(std::uint8_t where) { CardKnowledge.fill(where); }

private:
    TWindowOps* savedTable = nullptr;
};

using AIMeasures = AIView;
using AIKnowledge = AIView;
using AIChoice = AIView;
using AILog = AIView;

// --- Knowledge and the simple queries ---

TEST_F(AIKnowledge, ResetForgetsEveryCard)
{
    CardKnowledge[0] = hDeck;
    CardKnowledge[17] = hDiscard;
    CardKnowledge[35] = hRight;
    ResetKnowledge();
    for (int c = 0; c < CardCount; ++c)
        EXPECT_EQ(CardKnowledge[c], Unknown) << c;
}

TEST_F(AIKnowledge, OnlyTheValidPartOfTheHandCounts)
{
    ActingHand = {};
    ActingHand[0] = 4;
    ActingHand[1] = 9;
    ActingHand[2] = 30;  // left over from an earlier, longer hand
    ActingHandCount = 2;
    EXPECT_TRUE(InActingHand(4));
    EXPECT_TRUE(InActingHand(9));
    EXPECT_FALSE(InActingHand(30));
    EXPECT_FALSE(InActingHand(0));
}

TEST_F(AIKnowledge, OthersCardCountLeavesOutTheOwnHandAndTheNonSeats)
{
    HolderCounts = {5, 3, 7, 10, 4, 2};
    ActingSeat = 1;
    EXPECT_EQ(OthersCardCount(), 12);
    ActingSeat = 2;
    EXPECT_EQ(OthersCardCount(), 8);
}

TEST_F(AIKnowledge, AssignUnknownCardsNamesTheFirstOtherSeatWithCards)
{
    // (acting seat, cards of seats 0..2, seat expected to receive the unknown cards)
    const std::tuple<std::uint8_t, std::array<std::int32_t, 3>, std::uint8_t> cases[] = {
        {2, {0, 4, 2}, 1},   // the human is out: the left computer player
        {2, {3, 4, 2}, 0},   // both others hold cards: the first in seat order
        {1, {0, 5, 3}, 2},   // the own seat is skipped
        {1, {2, 0, 3}, 0},
        {2, {0, 0, 3}, Unknown},  // nobody else holds cards: the unknown stay unknown
    };
    for (const auto& [seat, counts, receiver] : cases) {
        SCOPED_TRACE(testing::Message() << "seat " << int(seat) << " counts " << counts[0] << ","
                                        << counts[1] << "," << counts[2]);
        ResetKnowledge();
        HolderCounts = {counts[0], counts[1], counts[2], 7, 11, 0};
        ActingSeat = seat;
        SetHand({3, 20, 31});
        CardKnowledge[20] = hTable;  // seen before, now back in the own hand
        CardKnowledge[11] = hDeck;   // the face-up bottom card of the deck
        CardKnowledge[12] = hDiscard;
        CardKnowledge[13] = hTable;
        CardKnowledge[14] = hHuman;

        AssignUnknownCards();

        for (int c = 0; c < CardCount; ++c) {
            std::uint8_t expected = receiver;  // every other unknown card, those in the deck too
            if (c == 3 || c == 20 || c == 31)
                expected = seat;
            else if (c >= 11 && c <= 14)
                expected = std::array<std::uint8_t, 4>{hDeck, hDiscard, hTable, hHuman}[c - 11];
            EXPECT_EQ(CardKnowledge[c], expected) << "card " << c;
        }
    }
}

// --- CardStrength ---

TEST_F(AIMeasures, SixesOfPlainSuitsAreWorthlessAndTheOwnTrumpAceBeatsAll)
{
    SetHand({35, 0, 9, 18, 27});
    for (TCard six : {0, 9, 18})
        EXPECT_EQ(CardStrength(six), 0) << int(six);
    EXPECT_EQ(CardStrength(35), 100);
    // The trump six beats every plain card left alive: 24 of the 31.
    EXPECT_EQ(CardStrength(27), 24 * 100 / 31);
}

TEST_F(AIMeasures, ACardOnTheTableIsAmongTheLiveCardsItCannotBeat)
{
    SetHand({0});
    CardKnowledge[35] = hTable;
    // 35 live cards (all but the own six), the ace beats every one but itself.
    EXPECT_EQ(CardStrength(35), 34 * 100 / 35);
    EXPECT_LT(CardStrength(35), 100);
}

TEST_F(AIMeasures, StrengthLeavesOutOnlyTheDiscardPileAndTheOwnHand)
{
    // The plain ace of spades beats the eight lower spades.
    SetHand({8});
    EXPECT_EQ(CardStrength(8), 8 * 100 / 35);

    // Knowing where a card is, other than discarded, changes nothing.
    CardKnowledge[0] = hHuman;
    CardKnowledge[1] = hLeft;
    CardKnowledge[2] = hRight;
    CardKnowledge[3] = hDeck;
    CardKnowledge[4] = hTable;
    CardKnowledge[20] = hDeck;
    EXPECT_EQ(CardStrength(8), 8 * 100 / 35);

    // Four low spades go to the discard pile: gone from both counts.
    for (int c = 0; c < 4; ++c)
        CardKnowledge[c] = hDiscard;
    EXPECT_EQ(CardStrength(8), 4 * 100 / 31);

    // Two more spades in the own hand, whatever their entry says.
    CardKnowledge[5] = hLeft;
    SetHand({8, 4, 5});
    EXPECT_EQ(CardStrength(8), 2 * 100 / 29);
}

TEST_F(AIMeasures, StrengthWithNothingLiveIsZero)
{
    SetHand({35});
    KnowAll(hDiscard);
    CardKnowledge[35] = hLeft;
    EXPECT_EQ(CardStrength(35), 0);
}

// --- AttackChance ---

TEST_F(AIMeasures, AttackChanceCountsWhatTheDefenderMayHold)
{
    ActingSeat = 1;
    SetHand({4, 7});      // ten and king of spades
    KnowAll(hDiscard);
    CardKnowledge[5] = hRight;    // jack of spades: beats the ten
    CardKnowledge[27] = hRight;   // trump six: beats it
    CardKnowledge[9] = hRight;    // six of clubs: cannot
    CardKnowledge[0] = Unknown;   // six of spades: cannot
    CardKnowledge[7] = Unknown;   // own king: not the defender's
    CardKnowledge[8] = hHuman;    // the third seat's ace
    CardKnowledge[6] = hTable;    // queen on the table
    CardKnowledge[10] = hDeck;    // bottom card of the deck

    // Of 5, 27, 9 and 0 the defender cannot beat with two.
    EXPECT_EQ(AttackChance(4, hRight), 50);
    // Against the human: its ace (beats) and the unknown six (cannot).
    EXPECT_EQ(AttackChance(4, hHuman), 50);
    // The ace of spades can only be beaten by the trump six.
    SetHand({8});
    CardKnowledge[8] = hLeft;
    // Of 5, 27, 9, 0 and the king 7 (no longer in the own hand) only 27 beats.
    EXPECT_EQ(AttackChance(8, hRight), 4 * 100 / 5);
}

TEST_F(AIMeasures, AttackChanceWithNothingTheDefenderMayHoldIsZero)
{
    SetHand({4});
    KnowAll(hDiscard);
    CardKnowledge[4] = Unknown;  // only the own card is unknown
    EXPECT_EQ(AttackChance(4, hRight), 0);
}

// --- PairValue ---

TEST_F(AIMeasures, PairValueCountsTheOtherCardsOfTheRank)
{
    // Hearts are trumps: 27 is the trump six.
    struct Case {
        std::initializer_list<TCard> hand;
        TCard card;
        bool deckNotEmpty;
        std::int32_t expected;
    };
    const Case cases[] = {
        {{27, 0, 9, 18, 1}, 27, true, 100},  // three plain sixes beside the trump six
        {{27, 0, 9, 18, 1}, 0, true, 66},    // one of the three is a trump, kept while cards come
        {{27, 0, 9, 18, 1}, 0, false, 100},  // the deck is empty: the trump counts
        {{27, 0, 9, 18, 1}, 1, true, 0},     // a lone seven
        {{0, 18, 10, 19}, 18, true, 33},
        {{0, 27}, 0, false, 33},
        {{0, 27}, 0, true, 0},
    };
    for (const Case& c : cases) {
        SetHand(c.hand);
        EXPECT_EQ(PairValue(c.card, c.deckNotEmpty), c.expected)
            << "card " << int(c.card) << " deck " << c.deckNotEmpty;
    }
}

// --- ThrowInRisk ---

TEST_F(AIMeasures, NoRiskForARankAlreadyOnTheTable)
{
    SetHand({1});
    CardKnowledge[10] = hHuman;
    CardKnowledge[19] = hRight;
    CardKnowledge[28] = hHuman;
    SetTable({2, 10});
    EXPECT_EQ(ThrowInRisk(1), 0);
    // Only the first TableCount cards are on the table.
    SetTable({2, 10});
    TableCount = 1;
    EXPECT_EQ(ThrowInRisk(1), 100);
}

TEST_F(AIMeasures, ThrowInRiskWeighsKnownAndUnsureCards)
{
    // The seven of spades in hand; entries of the other three sevens.
    const std::tuple<std::array<std::uint8_t, 3>, std::int32_t> cases[] = {
        {{Unknown, Unknown, Unknown}, 33},  // 3 unsure count as 1
        {{hHuman, hLeft, hRight}, 100},     // every seat counts as known
        {{hHuman, Unknown, Unknown}, 66},
        {{hRight, hDeck, Unknown}, 66},     // the deck's face-up card is unsure
        {{hDeck, Unknown, hDiscard}, 33},
        {{hDiscard, hTable, Unknown}, 0},   // discarded or on the table: gone
        {{hTable, hTable, hHuman}, 33},
        {{hDiscard, hDiscard, hDiscard}, 0},
    };
    SetHand({1});
    SetTable({0, 9});  // sixes on the table, no seven
    for (const auto& [entries, expected] : cases) {
        CardKnowledge[10] = entries[0];
        CardKnowledge[19] = entries[1];
        CardKnowledge[28] = entries[2];
        EXPECT_EQ(ThrowInRisk(1), expected)
            << int(entries[0]) << "," << int(entries[1]) << "," << int(entries[2]);
    }
}

TEST_F(AIMeasures, ThrowInRiskSkipsTheOwnCards)
{
    // After AssignUnknownCards the own cards carry the own seat, which would
    // read as known if they were not skipped.
    SetHand({1, 10});
    CardKnowledge[1] = hLeft;
    CardKnowledge[10] = hLeft;
    EXPECT_EQ(ThrowInRisk(1), 33);  // 19 and 28 unsure: 2 div 2 = 1
    CardKnowledge[19] = hRight;
    EXPECT_EQ(ThrowInRisk(10), 33);  // 1 known, 1 unsure
}

// --- BestPosition ---

TEST_F(AIChoice, BestPositionKeepsTheLargerPositionOnTies)
{
    struct Case {
        std::initializer_list<std::int32_t> scores;
        std::int32_t count;
        TBetter better;
        std::int32_t expected;
    };
    const Case cases[] = {
        {{5, 7, 7, 3}, 4, TBetter::Higher, 2},
        {{7, 7, 7}, 3, TBetter::Higher, 2},
        {{9, 1, 9, 1}, 4, TBetter::Higher, 2},
        {{10, 3}, 2, TBetter::Higher, 0},
        {{-1, -1, 5, -1}, 4, TBetter::Higher, 2},
        {{0, 0}, 2, TBetter::Higher, 1},
        {{1, 2, 9}, 2, TBetter::Higher, 1},  // beyond count does not count
        {{4}, 1, TBetter::Higher, 0},
        {{5, 2, 2, 8}, 4, TBetter::Lower, 2},
        {{1, 3}, 2, TBetter::Lower, 0},
        {{INT_MAX, INT_MAX}, 2, TBetter::Lower, 1},
        {{3, 19, 18, 18, INT_MAX}, 5, TBetter::Lower, 0},
        {{20, 19, 18, 18, INT_MAX}, 5, TBetter::Lower, 3},
    };
    for (const Case& c : cases) {
        TScores scores{};
        std::copy(c.scores.begin(), c.scores.end(), scores.begin());
        EXPECT_EQ(BestPosition(scores, c.count, c.better), c.expected)
            << testing::PrintToString(std::vector<std::int32_t>(c.scores)) << " count " << c.count
            << (c.better == TBetter::Lower ? " lowest" : " highest");
    }
}

TEST_F(AIChoice, NoPositionInAnEmptyHand)
{
    const TScores scores{};
    EXPECT_EQ(BestPosition(scores, 0), -1);
    EXPECT_EQ(BestPosition(scores, 0, TBetter::Lower), -1);
}

// --- The debug log ---

TEST_F(AILog, HeaderFollowsAnEmptyLineInOem)
{
    table.DebugLines = {"earlier"};
    ActingSeat = 2;
    DebugHeader(" бъется.");
    // "№" is 0xFC in code page 866, "бъется" A1 EA A5 E2 E1 EF.
    EXPECT_EQ(table.DebugLines,
              (std::vector<std::string>{"earlier", "", "AI \xFC" "2 \xA1\xEA\xA5\xE2\xE1\xEF."}));
}

TEST_F(AILog, CardLinesInOem)
{
    DebugCardLine(23, {{"!Def=", 40}, {" Att=", 55}, {" Par=", 0}}, 47);
    DebugCardLine(35, {}, -1);                         // a card that may not be played
    DebugCardLine(4, {{"!Def=", -7}, {" !Podk=", 100}}, -2147483647 - 1);
    DebugCardLine(0, {}, 2147483647);
    // Jack "В" is 0x82 in code page 866, ace "Т" 0x92; the glyphs pass as they are.
    EXPECT_EQ(table.DebugLines, (std::vector<std::string>{
                                    "\x04\x82: !Def=40 Att=55 Par=0 >> 47",
                                    "\x03\x92:  >> -1",
                                    "\x06" "10: !Def=-7 !Podk=100 >> -2147483648",
                                    "\x06" "6:  >> 2147483647",
                                }));
}

TEST_F(AILog, ValuesBlockIsAnEmptyLineAndOneLine)
{
    DebugValuesBlock({{"my=", 40}, {" ns=", 55}, {" pack=", 60}, {" >> TAKE=", 1}});
    EXPECT_EQ(table.DebugLines, (std::vector<std::string>{"", "my=40 ns=55 pack=60 >> TAKE=1"}));
}

TEST_F(AILog, NothingReachesATableThatDiscardsTheLog)
{
    // Counts what arrives, even though the table would throw it away.
    struct CountingTable : THeadlessTable {
        int Appended = 0;
        void AddDebugLine(const std::string& line) override
        {
            ++Appended;
            THeadlessTable::AddDebugLine(line);
        }
    } counting;
    CardTable = &counting;

    counting.KeepDebug = true;
    DebugHeader(" заходит.");
    DebugCardLine(0, {{"Def=", 1}}, 1);
    EXPECT_EQ(counting.Appended, 3);

    counting.KeepDebug = false;
    counting.Appended = 0;
    DebugHeader(" заходит.");
    DebugValuesBlock({{"my=", 1}});
    DebugCardLine(0, {{"Def=", 1}}, 1);
    EXPECT_EQ(counting.Appended, 0);
}

}  // namespace
