// The main window off screen: its layout and named controls, the trump and
// title labels, the hit test, the mouse records and the active card.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QTimer>

#include "engine/untGame.h"
#include "base/untSound.h"
#include "base/untOptions.h"
#include "settings/untOptionsModel.h"
#include "ui/untMain.h"
#include "tests/ui/TableFixture.h"

namespace {

class Window : public TTableTest {
protected:
    TSoundLog sounds;

    void SetUp() override
    {
        TTableTest::SetUp();
        SetSoundPlayer(&sounds);
    }
    void TearDown() override
    {
        SetSoundPlayer(nullptr);
        TTableTest::TearDown();
    }
};

TEST_F(Window, TheTableAreaAndTheNamedControls)
{
    EXPECT_EQ(table->TableRect, (TRect{0, 53, 592, 410}));
    EXPECT_EQ(table->TableWidth(), 592);
    EXPECT_EQ(table->TableHeight(), 357);
    EXPECT_EQ(table->centralWidget()->size(), QSize(592, 434));
    EXPECT_EQ(table->windowTitle(), QStringLiteral("\"Кавенда\" на троих!"));
    EXPECT_EQ(CardWidth, 71);
    EXPECT_EQ(CardHeight, 96);
    for (const char* name : {"M1", "M2", "M3", "Three", "stKozyr1", "stKozyr2", "stAI1", "stAI2", "stHuman", "stItogo",
                             "SB", "TB"})
        EXPECT_NE(table->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    const std::pair<const char*, QKeySequence> shortcuts[] = {
        {"actNewGame", Qt::Key_F2}, {"actOptions", Qt::Key_F5}, {"actShowTop", Qt::Key_F6},
        {"actQuit", Qt::Key_F10},   {"actAbout", Qt::Key_F1},
    };
    for (const auto& [name, key] : shortcuts) {
        auto* action = table->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(action->shortcut(), key) << name;
    }
    EXPECT_EQ(table->mmDebug, nullptr) << "the debug log is made only with Spy";
    EXPECT_EQ(table->findChild<QWidget*>(QStringLiteral("mmDebug")), nullptr);
}

TEST_F(Window, TrumpLabelsAndTheTitle)
{
    table->ShowTrump(2);
    EXPECT_EQ(table->stKozyr1->text(), QStringLiteral("Козырь Буби"));
    EXPECT_EQ(table->stKozyr2->text(), QStringLiteral("♦"));
    EXPECT_EQ(table->stKozyr1->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    EXPECT_EQ(table->stKozyr2->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    table->ShowTrump(1);
    EXPECT_EQ(table->stKozyr1->text(), QStringLiteral("Козырь Крести"));
    EXPECT_EQ(table->stKozyr2->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_EQ(table->stKozyr2->palette().color(QPalette::Window), QColor(128, 0, 0)) << "the table colour";

    table->HideLogo();
    for (QLabel* label : {table->M1, table->M2, table->M3, table->Three})
        EXPECT_TRUE(label->isHidden());
    table->ShowLogo();
    for (QLabel* label : {table->M1, table->M2, table->M3, table->Three})
        EXPECT_FALSE(label->isHidden());
}

TEST_F(Window, TheMouseIsRecordedOnlyDuringAGame)
{
    CardSprites[5] = {sfShown, {10, 10, 81, 106}};
    table->FormMouseMove(20, 73);
    table->FormMouseDown(20, 73);
    EXPECT_FALSE(CardGame.MovePending);
    EXPECT_FALSE(CardGame.ClickPending);

    GameRunning = true;
    table->FormMouseDown(20, 73);  // client coordinates: 20 below the table's top
    EXPECT_TRUE(CardGame.ClickPending);
    EXPECT_EQ(CardGame.ClickCardAt, 5);
    EXPECT_EQ(CardGame.ClickX, 20);
    EXPECT_EQ(CardGame.ClickY, 20);
    table->FormMouseMove(300, 300);
    EXPECT_EQ(CardGame.MoveCardAt, -1);
    // A card arrives under a mouse that stands still: the pseudo move sees it.
    CardSprites[5].Place = {290, 240, 361, 336};
    table->FormMouseMove(-1, -1);
    EXPECT_EQ(CardGame.MoveCardAt, 5);
    EXPECT_EQ(CardGame.MoveX, 300);
}

TEST_F(Window, TheActiveCardIsFramedAndHopsOnce)
{
    table->SetCardPlace(4, sfShown, {100, 250, 171, 346}, hHuman);
    table->SetHighlight(4);
    EXPECT_EQ(table->ActiveCard, 4);
    EXPECT_EQ(sounds.Played, (std::vector<std::string>{ExecutableFolder() + "JUMP.WAV"}));
    EXPECT_TRUE(CardSprites[4].Flags & sfLifted);
    EXPECT_EQ(table->Pictures.Images[4].pixel(0, 0), QColor(255, 0, 255).rgba()) << "framed in the frame colour";
    table->SetHighlight(4);
    EXPECT_EQ(sounds.Played.size(), 1u) << "the active card does not hop again";
    // The hop: up towards (-5, -40) and home in three frames.
    int frames = 0;
    while (table->Animator.Busy() && frames < 10) {
        table->AnimTimerTimer();
        ++frames;
    }
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(CardSprites[4].Place, (TRect{100, 250, 171, 346}));

    table->SetHighlight(-1);
    EXPECT_EQ(table->ActiveCard, -1);
    EXPECT_EQ(qAlpha(table->Pictures.Images[4].pixel(0, 0)), 0) << "the frame is gone: the corner is clear again";
    EXPECT_FALSE(table->Animator.Busy()) << "losing the frame moves nothing";

    AnimateSelecting = false;
    table->SetHighlight(4);
    EXPECT_EQ(sounds.Played.size(), 1u) << "without the selection animation: framed, silent, still";
    EXPECT_FALSE(table->Animator.Busy());
}

TEST_F(Window, EveryTitleGlyphShowsWhole)
{
    // Each glyph is drawn alone; its ink must lie inside its label and clear
    // of every control that lies over the table (the trump labels reach into
    // it, the status bar and the seat labels border it).
    const QWidget* area = table->centralWidget();
    for (QLabel* title : {table->M1, table->M2, table->M3, table->Three}) {
        QImage ink(title->size(), QImage::Format_ARGB32_Premultiplied);
        ink.fill(Qt::transparent);
        title->render(&ink, QPoint(), QRegion(), QWidget::DrawChildren);
        QRect inked;
        for (int y = 0; y < ink.height(); ++y)
            for (int x = 0; x < ink.width(); ++x)
                if (qAlpha(ink.pixel(x, y)) > 0)
                    inked |= QRect(x, y, 1, 1);
        const QString name = title->objectName();
        ASSERT_FALSE(inked.isEmpty()) << name.toStdString();
        EXPECT_TRUE(title->rect().adjusted(1, 1, -1, -1).contains(inked))
            << name.toStdString() << ": the label cuts the glyph";
        const QRect onTable = inked.translated(title->pos());
        for (QWidget* control : {static_cast<QWidget*>(table->stKozyr1), static_cast<QWidget*>(table->stKozyr2),
                                 static_cast<QWidget*>(table->stAI1), static_cast<QWidget*>(table->stAI2),
                                 static_cast<QWidget*>(table->stHuman), static_cast<QWidget*>(table->stItogo),
                                 static_cast<QWidget*>(table->SB), static_cast<QWidget*>(table->TB)})
            EXPECT_FALSE(onTable.intersects(control->geometry()))
                << name.toStdString() << " lies under " << control->objectName().toStdString();
        EXPECT_EQ(title->parentWidget(), area);
    }
}

TEST_F(Window, OnlyACardOfTheHandIsFramed)
{
    table->SetCardPlace(4, sfShown, {100, 250, 171, 346}, hHuman);
    AnimateSelecting = false;
    table->SetHighlight(4);
    const QRgb frame = QColor(255, 0, 255).rgba();
    ASSERT_EQ(table->Pictures.Images[4].pixel(0, 0), frame);
    // Played, it flies to the discard pile face down while it is still the
    // active card (the mouse has not moved since): it loses the frame at once.
    table->SetCardPlace(4, sfShown | sfFaceDown, {450, 250, 521, 346}, hDiscard);
    while (table->Animator.Busy())
        table->AnimTimerTimer();
    EXPECT_EQ(table->ActiveCard, 4);
    EXPECT_NE(table->Pictures.Images[4].pixel(0, 0), frame);
}

TEST_F(Window, AStillMouseMakesTheCardHopOnce)
{
    // The mouse rests in the lowest pixels of a playable card. The hop lifts
    // the card off the mouse; the position re-posted after every frame must
    // still find the card, so that it does not lose its place as the active
    // card, land under the mouse and hop again.
    GameRunning = true;
    const TRect rest{100, 250, 171, 346};
    table->SetCardPlace(4, sfShown, rest, hHuman);
    table->FormMouseMove(130, table->TableRect.Top + rest.Bottom - 3);
    ASSERT_EQ(CardGame.MoveCardAt, 4);
    table->SetHighlight(4);  // what the engine does with a playable card
    ASSERT_TRUE(table->Animator.Busy());
    int frames = 0;
    while (table->Animator.Busy() && frames < 10) {
        table->AnimTimerTimer();
        ++frames;
        EXPECT_EQ(CardGame.MoveCardAt, 4) << "frame " << frames << ", card at " << CardSprites[4].Place.Top;
    }
    EXPECT_EQ(CardSprites[4].Place, rest);
    EXPECT_EQ(sounds.Played.size(), 1u);

    // Away from the hop, the rest place is the card's own only: a card that
    // no longer hops is found where it lies, and nowhere else.
    table->FormMouseMove(130, table->TableRect.Top + rest.Top - 3);
    EXPECT_EQ(CardGame.MoveCardAt, -1);
}

TEST_F(Window, FramesKeepTheirBeatWhileTheMouseSweepsTheHand)
{
    // Eight cards of the hand in a row and one card in flight across the
    // table; a sweep makes another card active every 30 ms, and each starts
    // a hop. The flight must go on at the frame rate all the same.
    for (int c = 0; c < 8; ++c)
        table->SetCardPlace(static_cast<TCard>(c), sfShown, {10 + 40 * c, 250, 81 + 40 * c, 346}, hHuman);
    table->SetCardPlace(20, sfShown, {0, 120, 71, 216}, hTable);
    table->SetCardPlace(20, sfShown, {400, 120, 471, 216}, hTable);
    ASSERT_TRUE(table->AnimTimer->isActive());

    // A hop that begins between two frames leaves the next frame where it
    // was: seen on a long frame, once some of it has passed.
    // (A precise timer: a coarse one rounds what remains of a long frame.)
    const int frame = table->AnimTimer->interval();
    table->AnimTimer->setTimerType(Qt::PreciseTimer);
    table->SetAnimInterval(10000);
    table->AnimTimer->start();
    QTRY_VERIFY_WITH_TIMEOUT(table->AnimTimer->remainingTime() < 10000 - 20, 60000);
    table->SetHighlight(0);
    EXPECT_LT(table->AnimTimer->remainingTime(), 10000 - 20) << "a new hop put the next frame off";
    table->SetAnimInterval(frame);
    table->AnimTimer->start();

    int hops = 1;
    QTimer sweep;
    sweep.setInterval(30);
    QObject::connect(&sweep, &QTimer::timeout, [&] { table->SetHighlight(hops++ % 8); });
    sweep.start();
    QTRY_VERIFY_WITH_TIMEOUT(!(CardSprites[20].Flags & sfMoving), 60000);
    sweep.stop();
    EXPECT_EQ(CardSprites[20].Place, (TRect{400, 120, 471, 216}));
    EXPECT_GE(hops, 2);
    // The hops end where they began.
    QTRY_VERIFY_WITH_TIMEOUT(!table->Animator.Busy(), 60000);
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(CardSprites[c].Place, (TRect{10 + 40 * c, 250, 81 + 40 * c, 346})) << c;
}

}  // namespace
