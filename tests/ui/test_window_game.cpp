// A whole game played through the real table window: the clicks are mouse
// events sent to the window, as a person's would be, and the game runs in
// the window's own loop with its animation timer, up to the question
// whether to play again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/untGame.h"
#include "engine/untProgramState.h"
#include "base/untRandom.h"
#include "players/untTop.h"
#include "base/untOptions.h"
#include "settings/untIniFile.h"
#include "settings/untOptionsModel.h"
#include "ui/untMain.h"
#include "support/TempFolder.h"
#include "support/WindowPerson.h"

namespace {

// A program started afresh with every animation off, so that a whole game
// takes a moment.
void QuickProgram()
{
    ResetProgramState();
    TopOnStart = false;  // no top ten before the window: nobody would close it
    AnimateMoving = false;
    AnimatePerevorot = false;
    AnimateSelecting = false;
    SoundEnabled = false;
    FrameTime = 2;
}

TEST(WindowGame, AWholeGameIsPlayedWithTheMouseUpToTheQuestion)
{
    QuickProgram();
    TTempFolder folder;
    const std::string settingsFile = folder.File("kavenda3.INI");
    TCardTable table;
    table.Settings = {settingsFile, ""};
    ASSERT_TRUE(table.FormShow());
    RandSeed(20261213);  // the same game every run
    table.show();
    Seats[0].Name = "Тестер";

    std::vector<std::string> messages;
    // What the settings file holds of the player while the question is open:
    // a kill at that moment must not lose the game just played.
    int gamesOnDisk = -1;
    table.MessageBoxHook = [&](const std::string& text, const std::string& caption, TMsgIcon, TMsgButtons) {
        messages.push_back(caption + ": " + text);
        if (caption != "Игра завершена")
            return TModalResult::Ok;
        const TIniFile saved = TIniFile::Load(settingsFile);
        for (int row = 1; row <= TopListRows; ++row)
            if (saved.ReadString("Score", "Name" + std::to_string(row), "") == "Тестер")
                gamesOnDisk = saved.ReadInteger("Score", "Games" + std::to_string(row), -1);
        return TModalResult::No;
    };

    TWindowPerson person(table);
    person.Start();

    table.actNewGameExecute();

    ASSERT_FALSE(messages.empty());
    EXPECT_TRUE(messages.back().rfind("Игра завершена: ", 0) == 0) << messages.back();
    EXPECT_GT(person.Clicks, 0);
    EXPECT_EQ(Seats[0].Games, 1);
    bool listed = false;
    for (int row = 1; row <= TopListRows; ++row)
        if (TopRow(row).Name == "Тестер") {
            listed = true;
            EXPECT_EQ(TopRow(row).Games, 1);
        }
    EXPECT_TRUE(listed) << "after the game the seat is merged into the list";
    EXPECT_EQ(gamesOnDisk, 1) << "the finished game is in the settings file before the window closes";
    EXPECT_FALSE(GameRunning);
    EXPECT_EQ(CardGame.State, gsOver);
    EXPECT_TRUE(table.M1->isVisible()) << "the title shows after the game";
    person.Stop();
    EXPECT_EQ(person.OverBound, "");
}

// The person's bound on a game, which keeps a fault in the rules from hanging
// the window's tests: a game whose log outgrows it is stopped as an abort
// stops it, before the question, and the person says where.
TEST(WindowGame, AGameLongerThanThePersonsBoundIsStopped)
{
    QuickProgram();
    TTempFolder folder;
    TCardTable table;
    table.Settings = {folder.File("kavenda3.INI"), ""};
    ASSERT_TRUE(table.FormShow());
    RandSeed(20261213);
    table.show();
    Seats[0].Name = "Тестер";
    std::vector<std::string> captions;
    table.MessageBoxHook = [&](const std::string&, const std::string& caption, TMsgIcon, TMsgButtons) {
        captions.push_back(caption);
        return caption == "Игра завершена" ? TModalResult::No : TModalResult::Ok;
    };
    TWindowPerson person(table);
    person.LineBound = 5;
    person.Start();
    table.actNewGameExecute();
    person.Stop();

    EXPECT_EQ(std::count(captions.begin(), captions.end(), "Игра завершена"), 0) << "stopped before its end";
    EXPECT_FALSE(GameRunning);
    ASSERT_GT(table.GameLog.Lines().size(), 5u);
    EXPECT_EQ(person.OverBound.rfind("the game did not end within 5 lines of its log (the last: ", 0), 0u)
        << person.OverBound;
}

}  // namespace
