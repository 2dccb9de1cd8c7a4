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

#include "engine/untGame.h"
#include "engine/untProgramState.h"
#include "base/untRandom.h"
#include "players/untTop.h"
#include "base/untOptions.h"
#include "settings/untOptionsModel.h"
#include "support/HeadlessPerson.h"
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
        bool deckRunOut;  // walking away now counts as a loss, told in a box
        const char* why;
    } cases[] = {
        {SIGTERM, false, false, "a logout between games"},
        {SIGTERM, true, false, "a logout during a game"},
        {SIGTERM, true, true, "a logout late in a game"},
        {SIGHUP, true, false, "the terminal closed during a game"},
        {SIGINT, false, false, "Ctrl+C in the terminal"},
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
        // Every box shown once the session has ended: nobody would see it.
        std::vector<std::string> shownAfterTheEnd;
        bool raised = false;
        table.MessageBoxHook = [&](const std::string& text, const std::string&, TMsgIcon, TMsgButtons) {
            if (raised)
                shownAfterTheEnd.push_back(text);
            return TModalResult::Cancel;
        };
        ASSERT_TRUE(table.StartUp());
        Seats[0].Name = "Tester";
        TQuitSignals endOfSession([&table] { table.QuitOnSignal(); });
        // Changed in the options after the last save: only a save at the quit
        // keeps it.
        OptionValues.Colour("cdTable") = 0x123456;
        if (c.inGame)
            QTimer::singleShot(0, &table, [&table] { table.actNewGameExecute(); });
        // Raised once the game runs (from inside its own loop) or at once.
        QTimer::singleShot(0, &table, [&] {
            EXPECT_EQ(GameRunning, c.inGame);
            raised = !c.deckRunOut && std::raise(c.signal) == 0;
        });
        // Late in a game: the human plays (a seeded deal, the computers at
        // once) until the deck has run out in play, and the session ends
        // then, with cards still in his hand.
        TSeededRandom deal(7);
        SetRandomSource(&deal);
        ComputerPause = 0;
        bool dealt = false, heldCards = false;
        int moves = 0;
        QTimer player;
        QObject::connect(&player, &QTimer::timeout, [&] {
            if (!c.deckRunOut || raised || !GameRunning || !Deck || CardGame.ClickPending || moves > 500)
                return;
            dealt = dealt || Deck->Count > 0;
            if (!dealt || Deck->Count > 0) {
                person::ClickForTheHuman();
                moves += CardGame.ClickPending ? 1 : 0;
                return;
            }
            heldCards = Gamers[0]->Count > 0;
            raised = std::raise(c.signal) == 0;
        });
        player.start(0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return raised && !table.isVisible() && !GameRunning; }, 60000));
        // Nobody is there to read the box about the loss: it is counted
        // all the same, and saved.
        player.stop();
        SetRandomSource(nullptr);
        EXPECT_EQ(shownAfterTheEnd, std::vector<std::string>{});
        EXPECT_EQ(heldCards, c.deckRunOut) << "the seeded game shows nothing: another seed";
        EXPECT_EQ(Seats[0].Loses, c.deckRunOut ? 1 : 0);
        if (c.deckRunOut) {
            const std::string saved = Contents(settingsFile);
            const std::size_t row = saved.find("=Tester\r\n");
            ASSERT_NE(row, std::string::npos) << saved;
            const std::size_t loses = saved.find("Loses", row);
            EXPECT_EQ(saved.substr(saved.find('=', loses), 4), "=1\r\n") << saved;
        }
        EXPECT_NE(Contents(settingsFile).find("Table=1193046\r\n"), std::string::npos) << Contents(settingsFile);
    }
    ResetProgramState();
    TopOnStart = false;
}

}  // namespace
