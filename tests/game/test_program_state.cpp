// ResetProgramState: after every layer's state has been moved away from its
// start, one call brings each of them back, so that a test or a tool that
// calls it begins from a freshly started program.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ai/untAI.h"
#include "rules/untCardKnowledge.h"
#include "engine/untGame.h"
#include "engine/untHeadlessTable.h"
#include "rules/untHolders.h"
#include "engine/untProgramState.h"
#include "base/untTypes.h"
#include "players/untTop.h"
#include "base/untOptions.h"
#include "settings/untOptionsModel.h"
#include "support/SettingsDefaults.h"

namespace {

// Moves every module-level variable of every layer away from its start value.
void DirtyEveryLayer(THeadlessTable& table)
{
    // Layer 1: the settings and the card display state.
    ApplySettings(SettingsAwayFromDefaults);
    TrumpSuit = 3;
    CardWidth = 142;
    CardHeight = 192;
    CardSprites[7].Flags = sfShown | sfFaceDown;
    CardSprites[7].Place = {1, 2, 3, 4};
    CardSprites[35].Holder = hTable;
    CardSprites[35].Step = 5;
    std::reverse(DrawOrder.begin(), DrawOrder.end());

    // Layer 2: the holders and the card knowledge.
    MaxHumanStep = 76;
    CardKnowledge.fill(hDiscard);

    // Layer 3: the records, the option values and the computer players' view.
    TopRow(1) = {"Анна", "пароль", 5, 1, 6};
    TopRow(TopSpareRow) = {"Запасной", "", 1, 1, 2};
    Seats[0] = {"Вася", "x", 3, 2, 5};
    Seats[1].Name = "Кенни";
    Seats[2] = {"", "y", 4, 4, 8};
    OptionValues.semGamerCard.SetValue(8);
    OptionValues.cbDoSort = false;
    OptionValues.edAI1Name = "Кенни";
    HolderCounts = {1, 2, 3, 4, 5, 6};
    TableCards.fill(4);
    TableCount = 3;
    ActingSeat = 2;
    ActingHand.fill(9);
    ActingHandCount = 6;
    BoutView.Trump = 2;
    BoutView.Table = std::span<const TCard>(TableCards.data(), 3);
    BoutView.DefenderCount = 4;

    // Layer 4: the engine's globals and CardGame's fields.
    CardTable = &table;
    CreateGameHolders(table.Width, table.Height);
    GameRunning = true;
    NumPlayers = 2;
    Leader = hLeft;
    Attacker = hRight;
    Defender = hHuman;
    Loser = hLeft;
    Took = true;
    CardGame.State = gsDefend;
    CardGame.ThrowInLeft = 4;
    CardGame.HoverArea = hDeck;
    CardGame.HoverCard = 3;
    CardGame.AreaSince = 10, CardGame.CardSince = 11, CardGame.SameCardSince = 12;
    CardGame.Aborted = true;
    CardGame.MovePending = true;
    CardGame.MoveCardAt = 2;
    CardGame.MoveX = 100, CardGame.MoveY = 200;
    CardGame.ClickPending = true;
    CardGame.ClickCardAt = 1;
    CardGame.ClickX = 300, CardGame.ClickY = 50;
}

TEST(ProgramState, ResetBringsEveryLayerBackToItsStart)
{
    THeadlessTable table;
    TWindowOps* const previousTable = CardTable;
    DirtyEveryLayer(table);
    ResetProgramState();
    CardTable = previousTable;

    // The settings.
    EXPECT_EQ(CurrentSettings(), SettingsDefaults);

    // The card display state.
    EXPECT_EQ(TrumpSuit, 0);
    EXPECT_EQ(CardWidth, 71);
    EXPECT_EQ(CardHeight, 96);
    for (int c = 0; c < CardCount; ++c) {
        EXPECT_EQ(CardSprites[c].Flags, 0) << "card " << c;
        EXPECT_EQ(CardSprites[c].Place, TRect{}) << "card " << c;
        EXPECT_EQ(CardSprites[c].Holder, 0) << "card " << c;
        EXPECT_EQ(CardSprites[c].Step, 0) << "card " << c;
        EXPECT_EQ(DrawOrder[c], c) << "painting order at " << c;
    }

    // The holders and the knowledge.
    EXPECT_EQ(MaxHumanStep, 40);
    for (int c = 0; c < CardCount; ++c)
        EXPECT_EQ(CardKnowledge[c], Unknown) << "card " << c;

    // The records and the option values.
    for (int row = 1; row <= TopSpareRow; ++row)
        EXPECT_TRUE(TopRow(row).IsEmpty()) << "row " << row;
    EXPECT_TRUE(Seats[0].IsEmpty());
    EXPECT_EQ(Seats[1], (TGamerStat{std::string(DefaultNames[1]), "", 0, 0, 0}));
    EXPECT_EQ(Seats[2], (TGamerStat{std::string(DefaultNames[2]), "", 0, 0, 0}));
    EXPECT_EQ(OptionValues, TOptionValues{});
    EXPECT_EQ(OptionValues.semGamerCard.Value(), 6);

    // The computer players' view.
    EXPECT_EQ(HolderCounts, (std::array<std::int32_t, 6>{}));
    EXPECT_EQ(TableCards, (std::array<TCard, CardCount>{}));
    EXPECT_EQ(TableCount, 0);
    EXPECT_EQ(ActingSeat, 1);
    EXPECT_EQ(ActingHand, (std::array<TCard, CardCount>{}));
    EXPECT_EQ(ActingHandCount, 0);
    EXPECT_EQ(BoutView.Trump, 0);
    EXPECT_TRUE(BoutView.Table.empty());
    EXPECT_EQ(BoutView.DefenderCount, 0);

    // The engine.
    EXPECT_FALSE(GameRunning);
    EXPECT_EQ(Deck, nullptr);
    EXPECT_EQ(Discard, nullptr);
    EXPECT_EQ(TableHolder, nullptr);
    for (int seat = 0; seat < 3; ++seat)
        EXPECT_EQ(Gamers[seat], nullptr) << "seat " << seat;
    EXPECT_EQ(NumPlayers, 3);
    EXPECT_EQ(Leader, NoSeat);
    EXPECT_EQ(Attacker, NoSeat);
    EXPECT_EQ(Defender, NoSeat);
    EXPECT_EQ(Loser, NoSeat);
    EXPECT_FALSE(Took);
    EXPECT_EQ(CardGame.State, gsOver);
    EXPECT_EQ(CardGame.ThrowInLeft, 0);
    EXPECT_EQ(CardGame.HoverArea, NoSeat);
    EXPECT_EQ(CardGame.HoverCard, -1);
    EXPECT_EQ(CardGame.AreaSince, -1);
    EXPECT_EQ(CardGame.CardSince, -1);
    EXPECT_EQ(CardGame.SameCardSince, -1);
    EXPECT_FALSE(CardGame.Aborted);
    EXPECT_FALSE(CardGame.MovePending);
    EXPECT_EQ(CardGame.MoveCardAt, -1);
    EXPECT_EQ(CardGame.MoveX, 0);
    EXPECT_EQ(CardGame.MoveY, 0);
    EXPECT_FALSE(CardGame.ClickPending);
    EXPECT_EQ(CardGame.ClickCardAt, -1);
    EXPECT_EQ(CardGame.ClickX, 0);
    EXPECT_EQ(CardGame.ClickY, 0);
}

}  // namespace
