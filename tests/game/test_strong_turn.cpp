// The searching computer player in the engine: what it is shown of the game,
// the move it makes with its block in the debug log, and its search running
// aside while the window handles events.
#include <climits>

#include "EngineFixture.h"
#include "rules/untCardKnowledge.h"

namespace {

constexpr TCard S6 = 0, S7 = 1, H6 = 27;

class StrongTurn : public EngineTest {
protected:
    // The end of a game: the left player leads holding ♠6 and ♥6 (clubs are
    // trumps), the right player holds ♠7, everything else is discarded.
    // Only ♥6 wins (see the search's own test).
    void LayTheEndOfAGame()
    {
        Lay({{{}, {S6, H6}, {S7}}}, {}, 1, hLeft, hRight);
        for (int c = 0; c < CardCount; ++c)
            if (c != S6 && c != S7 && c != H6)
                Discard->Add(static_cast<TCard>(c));
        ReadPosition();
        SeatAILevels[hLeft] = ailStrong;
        StrongBudget = {0, 300};
    }
};

TEST_F(StrongTurn, TheSeatIsShownOnlyWhatItMayKnow)
{
    Lay({{{2, 3, 4}, {5, 6, 7}, {8, 9, 10}}}, {11, 12, 13, 14}, 1, hLeft, hRight);
    CardKnowledge[11] = hDeck;  // the trump card under the deck
    CardKnowledge[3] = hHuman;  // seen taken
    const TSeenGame before = SeenBy(hLeft);
    EXPECT_EQ(before.Game.Hands[hLeft], CardBit(5) | CardBit(6) | CardBit(7));
    EXPECT_EQ(before.Game.Hands[hHuman], 0u);
    EXPECT_EQ(before.Game.Hands[hRight], 0u);
    EXPECT_EQ(before.Counts, (std::array<std::int32_t, 3>{3, 3, 3}));
    EXPECT_EQ(before.Game.DeckCount, 4);
    EXPECT_EQ(before.Knowledge[3], hHuman);

    // Hidden cards change places (a card of seat 0 for one in the deck, the
    // deck's order): the seat sees the same game.
    Gamers[hHuman]->Remove(Gamers[hHuman]->IndexOf(2));
    Deck->Remove(Deck->IndexOf(13));
    Gamers[hHuman]->Add(13);
    Deck->Add(2);
    const TSeenGame after = SeenBy(hLeft);
    EXPECT_TRUE(SamePosition(after.Game, before.Game));
    EXPECT_EQ(after.Game.Deck, before.Game.Deck);
    EXPECT_EQ(after.Counts, before.Counts);
    EXPECT_EQ(after.Knowledge, before.Knowledge);
}

TEST_F(StrongTurn, TheSearchingSeatPlaysItsChoiceAndLogsItsReckoning)
{
    LayTheEndOfAGame();
    table.DebugLines.clear();
    EXPECT_TRUE(CardGame.ComputerStep());
    ASSERT_FALSE(table.Moves.empty());
    EXPECT_EQ(table.Moves.front(), (TMove{hLeft, TMoveKind::Lead, H6}));
    EXPECT_EQ(CardGame.State, gsDefend);

    std::vector<std::string> lines;
    for (const std::string& line : table.DebugLines)
        lines.push_back(OemToUtf8(line));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1].rfind("AI №1 ищет ход: 300 партий за ", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind(OemToUtf8(CardShortName(H6)) + ": ", 0), 0u) << lines[2];
    EXPECT_NE(lines[2].find(", не проиграл 100 %"), std::string::npos) << lines[2];
    EXPECT_EQ(lines[3].rfind(OemToUtf8(CardShortName(S6)) + ": ", 0), 0u) << lines[3];
    EXPECT_EQ(lines[4], "Выбор: " + OemToUtf8(CardShortName(H6)));
}

// A table that thinks aside, as the window does, and abandons the game the
// first time it is given the chance to handle events.
class AbandoningTable : public THeadlessTable {
public:
    int Waits = 0;
    bool ThinksAside() const override { return true; }
    void WaitForEvents(int) override
    {
        ++Waits;
        CardGame.Aborted = true;
    }
};

TEST_F(StrongTurn, WhileTheSearchRunsAsideTheWindowHandlesEventsAndAnAbortStopsIt)
{
    LayTheEndOfAGame();
    AbandoningTable aside;
    CardTable = &aside;
    // Rounds without end: only the abort can stop this search.
    StrongBudget = {0, INT_MAX};
    EXPECT_TRUE(CardGame.ComputerStep());
    EXPECT_GE(aside.Waits, 1);
    EXPECT_TRUE(aside.Moves.empty()) << "an abandoned game takes no more moves";
    EXPECT_EQ(Gamers[hLeft]->Count, 2);
    CardTable = &table;
}

}  // namespace
