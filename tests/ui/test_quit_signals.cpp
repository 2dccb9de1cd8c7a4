// The end of a session (SIGTERM at a logout, SIGHUP, SIGINT) quits the
// program as F10 does: an option changed since the last game's end is
// saved, and a running game is broken off without a question that nobody
// could answer.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/untGame.h"
#include "game/untProgramState.h"
#include "players/untTop.h"
#include "settings/untOptions.h"
#include "settings/untOptionsModel.h"
#include "support/TempFolder.h"
#include "ui/untMain.h"
#include "ui/untQuitSignals.h"

namespace {

std::string Contents(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(QuitSignals, TheEndOfTheSessionSavesTheChangedOptionAndQuitsAlsoDuringAGame)
{
    const struct {
        int signal;
        bool inGame;
        const char* why;
    } cases[] = {
        {SIGTERM, false, "a logout between games"},
        {SIGTERM, true, "a logout during a game"},
        {SIGHUP, true, "the terminal closed during a game"},
        {SIGINT, false, "Ctrl+C in the terminal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ResetProgramState();
        TopOnStart = false;
        AnimateMoving = false;
        AnimatePerevorot = false;
        AnimateSelecting = false;
        SoundEnabled = false;
        TTempFolder folder;
        const std::string settingsFile = folder.File("kavenda3.INI");
        TCardTable table;
        table.Settings = {settingsFile, ""};
        std::vector<std::string> questions;
        table.MessageBoxHook = [&](const std::string& text, const std::string&, TMsgIcon, TMsgButtons) {
            questions.push_back(text);
            return TModalResult::Cancel;
        };
        ASSERT_TRUE(table.StartUp());
        Seats[0].Name = "Tester";
        TQuitSignals endOfSession([&table] { table.QuitOnSignal(); });
        // Changed in the options after the last save: only a save at the quit
        // keeps it.
        OptionValues.Colour("cdTable") = 0x123456;
        bool raised = false;
        if (c.inGame)
            QTimer::singleShot(0, &table, [&table] { table.actNewGameExecute(); });
        // Raised once the game runs (from inside its own loop) or at once.
        QTimer::singleShot(0, &table, [&] {
            EXPECT_EQ(GameRunning, c.inGame);
            raised = std::raise(c.signal) == 0;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return raised && !table.isVisible() && !GameRunning; }, 60000));
        EXPECT_EQ(questions, std::vector<std::string>{});
        EXPECT_NE(Contents(settingsFile).find("Table=1193046\r\n"), std::string::npos) << Contents(settingsFile);
    }
    ResetProgramState();
    TopOnStart = false;
}

}  // namespace
