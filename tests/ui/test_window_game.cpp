// A whole game played through the real table window: the clicks are mouse
// events sent to the window, as a person's would be, and the game runs in
// the window's own loop with its animation timer, up to the question
// whether to play again.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include "game/untGame.h"
#include "game/untRandom.h"
#include "players/untTop.h"
#include "settings/untOptions.h"
#include "settings/untOptionsModel.h"
#include "ui/untMain.h"

namespace {

// A point of the card that the mouse would hit: in a fanned hand only the
// left strip of a card shows, so look along its middle line for a visible spot.
QPoint VisiblePointOf(const TCardTable& table, TCard card)
{
    const TRect& r = CardSprites[card].Place;
    const int y = (r.Top + r.Bottom) / 2;
    for (int x = r.Left; x < r.Right; ++x)
        if (table.CardAt(x, y) == card)
            return {x + table.TableRect.Left, y + table.TableRect.Top};
    return {(r.Left + r.Right) / 2 + table.TableRect.Left, y + table.TableRect.Top};
}

// Where a person would click now: the first card that may be played, else
// the deck to pass or to send a covered table away, or a card on the table
// to give up. Nothing when it is not the human's turn.
bool HumanClick(const TCardTable& table, QPoint& at)
{
    const std::uint8_t state = CardGame.State;
    const bool attacking = (state == gsAttack || state == gsThrowIn) && Attacker == hHuman;
    const bool defending = (state == gsDefend || state == gsDecide) && Defender == hHuman;
    if (!GameRunning || !Gamers[0] || (!attacking && !defending))
        return false;
    const TGamer& hand = *Gamers[0];
    if (state != gsDecide)
        for (int p = 0; p < hand.Count; ++p) {
            const bool may = state == gsAttack ? CanAttack(0, p) : state == gsThrowIn ? CanThrowIn(0, p) : CanDefend(0, p);
            if (may) {
                at = VisiblePointOf(table, hand.Cards[p]);
                return true;
            }
        }
    if (state == gsDefend) {
        at = VisiblePointOf(table, TableHolder->Cards[TableHolder->Count - 1]);
        return true;
    }
    at = {(Deck->Area.Left + Deck->Area.Right) / 2 + table.TableRect.Left, Deck->Area.Top + 2 + table.TableRect.Top};
    return true;
}

TEST(WindowGame, AWholeGameIsPlayedWithTheMouseUpToTheQuestion)
{
    ResetSettings();
    TopOnStart = false;  // no top ten before the window: nobody would close it
    AnimateMoving = false;
    AnimatePerevorot = false;
    AnimateSelecting = false;
    SoundEnabled = false;
    FrameTime = 2;
    OptionValues = TOptionValues();
    ResetRecords();

    TCardTable table;
    ASSERT_TRUE(table.FormShow());
    RandSeed(20261213);  // the same game every run
    table.show();
    Seats[0].Name = "Тестер";

    std::vector<std::string> messages;
    int clicks = 0;
    table.MessageBoxHook = [&](const std::string& text, const std::string& caption, TMsgIcon, TMsgButtons) {
        messages.push_back(caption + ": " + text);
        return caption == "Игра завершена" ? TModalResult::No : TModalResult::Ok;
    };

    // The person: now and then, when it is his turn, one click.
    QTimer person;
    person.setInterval(3);
    QObject::connect(&person, &QTimer::timeout, [&] {
        QPoint at;
        if (CardGame.ClickPending || !HumanClick(table, at))
            return;
        QTest::mouseMove(table.centralWidget(), at);
        QTest::mouseClick(table.centralWidget(), Qt::LeftButton, {}, at);
        ++clicks;
    });
    person.start();
    // A game that never ends would hang the test; stop it after a minute.
    QTimer::singleShot(60000, [] { CardGame.Aborted = true; });

    table.actNewGameExecute();

    ASSERT_FALSE(messages.empty());
    EXPECT_TRUE(messages.back().rfind("Игра завершена: ", 0) == 0) << messages.back();
    EXPECT_GT(clicks, 0);
    EXPECT_EQ(Seats[0].Games, 1);
    bool listed = false;
    for (int row = 1; row <= TopListRows; ++row)
        if (TopRow(row).Name == "Тестер") {
            listed = true;
            EXPECT_EQ(TopRow(row).Games, 1);
        }
    EXPECT_TRUE(listed) << "after the game the seat is merged into the list";
    EXPECT_FALSE(GameRunning);
    EXPECT_EQ(CardGame.State, gsOver);
    EXPECT_TRUE(table.M1->isVisible()) << "the title shows after the game";
    person.stop();
}

}  // namespace
