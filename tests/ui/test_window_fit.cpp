// The window on its screen and what it shows at every size: the place it
// opens at and the size it remembers, the game log window beside it and the
// keys while it is open, the header's trump and the count badges drawn whole,
// the badges gone with the game, and the debug log kept from anything that
// reads the accessibility tree.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <fstream>
#include <functional>

#include "engine/untGame.h"
#include "base/untOptions.h"
#include "tests/ui/TableFixture.h"
#include "ui/untGameLogDlg.h"
#include "ui/untMain.h"
#include "ui/untTableScale.h"

namespace {

// --- where the window goes ---

TEST(WindowPlace, TheFrameFitsTheScreenAndTheTableShrinksOnlyWhereItMust)
{
    // Each case gives the screen's available area, the frame margins, the menu bar height and the
    // remembered client size. It expects the client size, the frame's top-left corner and the
    // minimum client size. For example, on 1024 x 768 the outer window is 592+8 = 600 wide and
    // 434+34+20 = 488 high, so centring puts the corner at ((1024-600)/2, (768-488)/2) = (212,
    // 140).
    const struct {
        const char* what;
        QRect available;
        QMargins frame;
        int menu;
        QSize remembered;
        QSize client;
        QPoint corner;
        // The minimum stays at the 592 x 434 design size unless the screen cannot hold it. On the
        // 512 x 384 screen the outer size 508+4 by 356+17+11 fills the area exactly, so the
        // minimum drops to 508 x 356 as well.
        QSize minimum;
    } cases[] = {
        {"the design size on a 1024 x 768 screen", {0, 0, 1024, 768}, {4, 30, 4, 4}, 20, {592, 434},
         {592, 434}, {212, 140}, {592, 434}},
        {"factor 2 on 1024 x 768: smaller than the design", {0, 0, 512, 384}, {2, 15, 2, 2}, 11, {592, 434},
         {508, 356}, {0, 0}, {508, 356}},
        {"factor 3 on 1920 x 1080", {0, 0, 640, 360}, {1, 10, 1, 1}, 8, {592, 434},
         {592, 341}, {23, 0}, {592, 341}},
        {"a remembered size larger than the screen", {0, 0, 1920, 1050}, {4, 30, 4, 4}, 20, {4000, 3000},
         {1912, 996}, {0, 0}, {592, 434}},
        {"a remembered size below the design", {0, 0, 1920, 1050}, {4, 30, 4, 4}, 20, {296, 217},
         {592, 434}, {660, 281}, {592, 434}},
        {"a second screen with a panel on its top", {1920, 40, 1280, 984}, {4, 30, 4, 4}, 20, {700, 520},
         {700, 520}, {2206, 245}, {592, 434}},
    };
    // The 640 x 360 case shows that only the short side shrinks. The width keeps its design 592,
    // giving an outer width of 594 and a corner x of (640-594)/2 = 23. The height falls to 341
    // because 341+11+8 = 360.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TWindowPlace place = PlaceWindow(c.available, c.frame, c.menu, c.remembered);
        EXPECT_EQ(place.Client, c.client);
        EXPECT_EQ(place.FrameTopLeft, c.corner);
        EXPECT_EQ(place.MinimumClient, c.minimum);
        // The outer rectangle is rebuilt the way the window is stacked: the client grown by the
        // frame margins plus the menu bar above it. It must lie wholly inside the available area,
        // including on a screen whose origin is not (0, 0).
        const QRect outer(place.FrameTopLeft, place.Client.grownBy(c.frame) + QSize(0, c.menu));
        EXPECT_TRUE(c.available.contains(outer)) << "the whole frame on the screen";
    }
}

// For 1920 x 1040 the outer size at factor 2 is 1184+8 by 868+34+20 = 1192 x 922, which fits
// within 1728 x 936. At factor 3 it is 1784 wide, more than 1728, so the factor is 2. For 2560 x
// 1400, factor 3 fits the width (1784 ≤ 2304) but its height 1356 exceeds 1260.
TEST(WindowPlace, TheFirstStartOpensAtTheLargestWholeFactorThatFitsNineTenthsOfTheScreen)
{
    // A frame with a title bar, and a menu bar, as a desktop gives them.
    const QMargins frame{4, 30, 4, 4};
    // This menu bar height is added below the title bar's 30 pixels, so each factor's outer height
    // is client height + 34 + 20.
    const int menu = 20;
    const struct {
        const char* what;
        QRect available;
        int factor;
    } cases[] = {
        {"1920 x 1080 with a panel", {0, 0, 1920, 1040}, 2},
        {"3840 x 2160", {0, 0, 3840, 2160}, 4},
        {"2560 x 1600, the width decides", {0, 0, 2560, 1600}, 3},
        {"2560 x 1440, the height decides", {0, 0, 2560, 1400}, 2},
        {"1366 x 768", {0, 0, 1366, 728}, 1},
        {"800 x 600, smaller than the design with its frame", {0, 0, 800, 600}, 1},
        {"a second screen to the right", {1920, 0, 1920, 1040}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QSize client = FirstStartClient(c.available, frame, menu);
        EXPECT_EQ(client, QSize(DesignClientWidth, DesignClientHeight) * c.factor);
        // Factor 1 skips the nine-tenths checks, because the design size is used even where it
        // does not fit. The 800 x 600 case shows this: 922 exceeds 540 at factor 2, and the first
        // start still gives 592 x 434.
        if (c.factor > 1) {
            const QSize outer = client.grownBy(frame) + QSize(0, menu);
            EXPECT_LE(outer.width(), c.available.width() * 9 / 10);
            EXPECT_LE(outer.height(), c.available.height() * 9 / 10);
            // Dividing by the factor recovers the design size, and multiplying by factor + 1 gives
            // the next whole step. That step must overflow nine tenths on at least one side, which
            // proves the chosen factor is the largest that fits.
            const QSize larger = (client / c.factor * (c.factor + 1)).grownBy(frame) + QSize(0, menu);
            EXPECT_TRUE(larger.width() > c.available.width() * 9 / 10 ||
                        larger.height() > c.available.height() * 9 / 10)
                << "the next factor would not fit";
        }
    }
}

// A size is scaled by saved ratio over current ratio. For example, 1000 x 700 saved at 1 and
// opened at 1.25 gives 800 x 560, and 1184 x 868 saved at 1 and opened at 2 gives 592 x 434. An
// unchanged ratio leaves the size as it was.
TEST(WindowPlace, ARememberedSizeIsTheSameSizeOnTheScreenUnderAnotherRatio)
{
    const struct {
        QSize size;
        double saved, now;
        QSize expected;
    } cases[] = {
        {{1184, 868}, 1, 2, {592, 434}}, {{592, 434}, 2, 1, {1184, 868}},
        {{900, 600}, 1.5, 1.5, {900, 600}}, {{1000, 700}, 1, 1.25, {800, 560}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RememberedSize(c.size, c.saved, c.now), c.expected) << c.saved << " -> " << c.now;
}

// --- where the game log window goes ---

TEST(GameLogPlace, BesideTheTableWhereThereIsRoomNeverOffTheScreen)
{
    // The log's wanted size is fixed at 300 x 360. Each case varies only the screen and the table
    // rectangle, so the width and height in the results show the clipping.
    const QRect screen(0, 0, 1920, 1080);
    const QSize log(300, 360);
    const struct {
        const char* what;
        QRect available, table;
        // In the narrowed case both sides of the table leave 212 pixels (212 on the left, 1024-812
        // on the right). The log takes the right side at that width. With only 50 on each side,
        // the log keeps its 300 width and sits flush with the screen's right edge at x = 800-300.
        QRect expected;
    } cases[] = {
        {"room on the right", screen, {660, 300, 600, 480}, {1260, 300, 300, 360}},
        {"the table at the right edge: on its left", screen, {1300, 100, 600, 480}, {1000, 100, 300, 360}},
        {"room on neither side for its width: narrowed", {0, 0, 1024, 768}, {212, 100, 600, 500},
         {812, 100, 212, 360}},
        {"no room beside: at the screen's edge", {0, 0, 800, 600}, {50, 0, 700, 500}, {500, 0, 300, 360}},
        {"a low table: up to stay on the screen", screen, {0, 900, 600, 170}, {600, 720, 300, 360}},
        {"a screen smaller than the log", {0, 0, 400, 300}, {0, 0, 400, 300}, {100, 0, 300, 300}},
    };
    // The low-table case wants y 900, but 900+360 overruns 1080, so the log moves up to 1080-360 =
    // 720. On a 400 x 300 screen the height is cut to 300 and the log sits at the right edge, x =
    // 100.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect place = PlaceBeside(c.available, c.table, log);
        EXPECT_EQ(place, c.expected);
        EXPECT_TRUE(c.available.contains(place));
    }
}

// The fixture gives the test window's central area, the free area of the screen it stands on, and
// the placement the program would compute for a given remembered size.
class WindowFit : public TTableTest {
protected:
    QWidget* Area() const { return table->centralWidget(); }
    QRect Available() const { return table->screen()->availableGeometry(); }
    // Placed once the frame is known, as the start-up does in the end.
    void ShowPlaced()
    {
        table->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(table.get()));
        table->CentreOnScreen();
        // The comparison is retried because the resize after centring arrives through the event
        // loop. PlacedClient is the size CentreOnScreen chose.
        QTRY_COMPARE(Area()->size(), table->PlacedClient);
    }
    // Where a client of this size goes on this screen.
    TWindowPlace Placed(const QSize& remembered) const
    {
        // The real frame margins come from the native window, so they are valid only once it has
        // been shown. The menu bar height is the same value PlaceWindow adds above the client.
        return PlaceWindow(Available(), table->windowHandle()->frameMargins(), table->menuBar()->height(),
                           remembered);
    }
    // The device pixel ratio is expressed as a whole percentage, rounded, so that 1.25 becomes
    // 125. This is the unit WindowScale is stored and compared in.
    int Ratio100() const { return static_cast<int>(std::lround(table->screen()->devicePixelRatio() * 100)); }
};

TEST_F(WindowFit, TheWholeFrameIsOnTheScreenWhateverTheSizeRemembered)
{
    for (const QSize remembered : {QSize(592, 434), QSize(1184, 868), QSize(4000, 3000)}) {
        SCOPED_TRACE(testing::Message() << remembered.width() << " x " << remembered.height());
        WindowWidth = remembered.width();
        WindowHeight = remembered.height();
        ShowPlaced();
        // A 4000 x 3000 size is larger than any test screen, so this check shows that the
        // placement clips it rather than letting the frame run off the screen.
        EXPECT_TRUE(Available().contains(table->frameGeometry()))
            << "frame " << table->frameGeometry().x() << "," << table->frameGeometry().y() << " "
            << table->frameGeometry().width() << "x" << table->frameGeometry().height();
        // The client as laid out fits the window, whatever its factor.
        EXPECT_TRUE(QRect(QPoint(), Area()->size()).contains(table->Scale.Client()));
        // The table bitmap is kept in device pixels: its logical table rectangle times the scale's
        // pixel ratio, so at ratio 2 a 592-wide table gives 1184 pixels.
        EXPECT_EQ(table->Picture.TableImage.size(), table->TableWindowRect().size() * table->Scale.DevicePixelRatio);
        table->hide();
    }
}

// A size cut down by the screen must not overwrite the remembered one, or the next start on a
// larger screen would open small. A resize made by the user is saved together with the current
// ratio.
TEST_F(WindowFit, ASizeTheScreenForcedIsNotRememberedButOneTheUserChoseIs)
{
    // Far larger than any screen of the tests.
    WindowWidth = 5000;
    WindowHeight = 4000;
    WindowScale = 100;
    ShowPlaced();
    ASSERT_LT(Area()->width(), 5000);
    table->SaveSettings();
    EXPECT_EQ(WindowWidth, 5000);
    EXPECT_EQ(WindowHeight, 4000);
    EXPECT_EQ(WindowScale, 100);

    // The resize covers the window below its frame, which holds the menu bar above the central
    // widget. The menu height is added so that the client comes out at exactly 640 x 480.
    table->resize(640, 480 + table->menuBar()->height());
    QTRY_COMPARE(Area()->size(), QSize(640, 480));
    table->SaveSettings();
    EXPECT_EQ(WindowWidth, 640);
    EXPECT_EQ(WindowHeight, 480);
    EXPECT_EQ(WindowScale, Ratio100()) << "counted in the pixels of this screen";
}

TEST_F(WindowFit, ASizeSavedAtAnotherRatioOpensAsLargeOnTheScreen)
{
    // Saved at a quarter of this screen's ratio: a quarter of the numbers in
    // its pixels, which is below the design and so opens at the design size
    // where the screen has room for it.
    WindowSizeRemembered = true;
    WindowWidth = 1200;
    WindowHeight = 900;
    // With the ratio at a quarter, 1200 x 900 becomes 300 x 225 in this screen's pixels. That is
    // below the design, so the placement raises it to 592 x 434, within what the screen allows.
    WindowScale = Ratio100() / 4;
    ShowPlaced();
    EXPECT_EQ(Area()->size(), Placed({592, 434}).Client);
    // At twice this ratio, twice the numbers.
    WindowWidth = 320;
    WindowHeight = 250;
    WindowScale = Ratio100() * 2;
    ShowPlaced();
    // At twice the ratio, 320 x 250 becomes 640 x 500. Placed applies the same screen limits, so
    // the test holds on a small screen too.
    EXPECT_EQ(Area()->size(), Placed({640, 500}).Client);
}

// --- the game log window and the keys ---

class GameLogKeys : public TTableTest {
protected:
    void SetUp() override
    {
        TTableTest::SetUp();
        // An assertion inside the base SetUp returns only from that function. This check stops
        // here if the table could not be made.
        ASSERT_FALSE(HasFatalFailure());
        table->CentreOnScreen();
        table->show();
        table->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(table.get()));
        LogWindowWidth = 0;
        // The log window opens through the same action the menu uses. It must be exposed before
        // its frame geometry is meaningful for the placement checks.
        table->actGameLogExecute();
        ASSERT_NE(table->GameLogWindow, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(table->GameLogWindow));
    }
};

TEST_F(GameLogKeys, ItOpensOnTheScreenBesideTheTableWhereThereIsRoom)
{
    const QRect available = table->screen()->availableGeometry();
    const QRect log = table->GameLogWindow->frameGeometry();
    const QRect window = table->frameGeometry();
    EXPECT_TRUE(available.contains(log));
    // Room is the wider of the gaps between the table frame and the available area's right and
    // left edges. With at least 200 pixels the log must not overlap the table; otherwise it must
    // touch one screen edge.
    const int room = std::max(available.right() - window.right(), window.left() - available.left());
    if (room >= 200)
        EXPECT_FALSE(log.intersects(window)) << "beside the table, not over it";
    else
        EXPECT_TRUE(log.left() == available.left() || log.right() == available.right()) << "at the screen's edge";
}

TEST_F(GameLogKeys, ThePlayingKeysWorkInTheLogWindowAndCopyStillCopies)
{
    QPlainTextEdit* text = table->GameLogWindow->Text;
    const std::pair<QAction*, Qt::Key> keys[] = {
        {table->actPrevCard, Qt::Key_Left},   {table->actNextCard, Qt::Key_Right},
        {table->actPlayCard, Qt::Key_Return}, {table->actDeckKey, Qt::Key_Space},
        {table->actTableKey, Qt::Key_Backspace},
    };
    // The keys are checked twice: once with the log window active and its text in focus, and once
    // with the table window active and its central widget in focus.
    for (QWidget* active : {static_cast<QWidget*>(table->GameLogWindow), static_cast<QWidget*>(table.get())}) {
        SCOPED_TRACE(active->objectName().toStdString());
        active->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(active));
        QWidget* target = active == table.get() ? table->centralWidget() : static_cast<QWidget*>(text);
        target->setFocus();
        for (const auto& [action, key] : keys) {
            // Exactly one trigger per key is expected. Zero would mean the shortcut never reached
            // the action from that window, and two would mean the window and the action both
            // handled it.
            QSignalSpy triggered(action, &QAction::triggered);
            QTest::keyClick(target, key);
            EXPECT_EQ(triggered.count(), 1) << action->objectName().toStdString();
        }
    }
    table->GameLogWindow->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(table->GameLogWindow));
    text->setPlainText(QStringLiteral("Бивис ходит ♠7"));
    text->selectAll();
    // Clearing the clipboard first means the check below can pass only through the Ctrl+C sent to
    // the text.
    QApplication::clipboard()->clear();
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Бивис ходит ♠7"));
}

// --- drawn whole at every size ---

// The box of the pixels of an image that differ from a colour.
QRect Ink(const QImage& image, const std::function<bool(QRgb)>& isInk)
{
    // The predicate chooses which pixels count as ink. The union of their one-pixel rectangles is
    // the bounding box, and it stays empty when no pixel qualifies.
    QRect inked;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isInk(image.pixel(x, y)))
                inked |= QRect(x, y, 1, 1);
    return inked;
}

class DrawnWhole : public TTableTest {
protected:
    QWidget* Area() const { return table->centralWidget(); }
    void SizeClient(const QSize& client)
    {
        table->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(table.get()));
        // Below the design only as on a screen too small for it.
        Area()->setMinimumSize(Area()->minimumSize().boundedTo(client));
        // Activating the layout applies the new minimum before the resize, so the window can
        // actually shrink to the requested size.
        table->layout()->activate();
        table->resize(client.width(), client.height() + table->menuBar()->height());
        QTRY_COMPARE(Area()->size(), client);
    }
    // A widget painted alone at the device pixels of the screen, in widget
    // coordinates scaled by the ratio.
    static QImage Render(QWidget* widget, const QColor& fill)
    {
        const double ratio = widget->devicePixelRatioF();
        // The image is allocated in device pixels: a 592-wide label at ratio 1.5 gives 888
        // columns. Setting the ratio lets render paint in widget coordinates at full resolution.
        QImage image((QSizeF(widget->size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(fill);
        widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }
    // Scales of a quarter step, one below the design, and a tall window.
    static const inline QSize Clients[] = {{592, 434}, {740, 543}, {888, 651}, {1036, 760}, {444, 326}, {700, 900}};
};

TEST_F(DrawnWhole, TheTrumpInTheHeaderShowsWholeWithinTheClient)
{
    for (const QSize& client : Clients) {
        SizeClient(client);
        for (int suit = 0; suit < 4; ++suit) {
            SCOPED_TRACE(testing::Message() << client.width() << " x " << client.height() << ", suit " << suit);
            table->ShowTrump(suit);
            // Pixels in the table colour are background, not text. The predicate forces alpha to
            // 255 before comparing, so any opaque or partly covered pixel of another colour counts
            // as ink.
            const QRgb tableColour = ToQColor(Table).rgb();
            for (QLabel* label : {table->stKozyr1, table->stKozyr2}) {
                const std::string name = label->objectName().toStdString();
                // A label above the scale's top offset would stick into the letterbox band above
                // the laid-out client.
                EXPECT_GE(label->geometry().top(), table->Scale.Offset.y()) << name << " sticks out above the client";
                const QImage image = Render(label, Qt::transparent);
                const QRect ink = Ink(image, [&](QRgb p) { return qAlpha(p) > 0 && (p | 0xFF000000) != tableColour; });
                ASSERT_FALSE(ink.isEmpty()) << name;
                // Shrinking by one pixel on every side demands a clear border. Ink touching the
                // image edge means the label's rectangle clips the glyphs.
                EXPECT_TRUE(image.rect().adjusted(1, 1, -1, -1).contains(ink))
                    << name << ": the label cuts its text, ink " << ink.top() << ".." << ink.bottom() << " in "
                    << image.height();
            }
        }
    }
}

TEST_F(DrawnWhole, TheCountBadgesAreRoundAtEveryScale)
{
    // Holders are created at the table's current size, and ten cards are added to the deck so that
    // a count badge has something to show.
    CreateGameHolders(table->TableWidth(), table->TableHeight());
    GameRunning = true;
    for (int card = 0; card < 10; ++card)
        Deck->Add(static_cast<TCard>(card));
    table->HideLogo();
    for (const QSize& client : Clients) {
        SCOPED_TRACE(testing::Message() << client.width() << " x " << client.height());
        SizeClient(client);
        // The table is redrawn after each resize so that the badges are laid out for the new scale
        // before one is rendered.
        table->FlushTable();
        QLabel* badge = table->Badges.Labels[2];
        ASSERT_TRUE(badge->isVisibleTo(table.get()));
        const QImage image = Render(badge, Qt::transparent);
        const QRect ink = Ink(image, [](QRgb p) { return qAlpha(p) > 0; });
        ASSERT_FALSE(ink.isEmpty());
        // A badge cut by its rectangle would fill its corners and run its
        // ends straight down; a round one leaves the corners clear and its
        // ends short.
        for (const QPoint corner : {image.rect().topLeft(), image.rect().topRight(), image.rect().bottomLeft(),
                                    image.rect().bottomRight()})
            EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << "corner " << corner.x() << "," << corner.y();
        // Only the leftmost inked column is counted, with pixels above half alpha. A square-cut
        // end would fill the whole ink height there, while a round end covers less than half of
        // it.
        int endHeight = 0;
        for (int y = 0; y < image.height(); ++y)
            endHeight += qAlpha(image.pixel(ink.left(), y)) > 128;
        EXPECT_LT(endHeight * 2, ink.height()) << "the left end is a straight edge";
        EXPECT_GE(ink.width(), image.width() - 2) << "the badge fills its width";
        EXPECT_GE(ink.height(), image.height() - 2) << "the badge fills its height";
    }
    // GameRunning is global program state, so it is turned off before the fixture tears the table
    // down.
    GameRunning = false;
}

TEST_F(DrawnWhole, TheBadgesGoWithTheCardsWhenTheTitleComesBack)
{
    CreateGameHolders(table->TableWidth(), table->TableHeight());
    GameRunning = true;
    table->HideLogo();
    for (int card = 0; card < 6; ++card)
        Discard->Add(static_cast<TCard>(card));
    for (int card = 6; card < 12; ++card)
        Deck->Add(static_cast<TCard>(card));
    table->FlushTable();
    // Six cards in the discard pile make its count badge visible, which is the state the title
    // must hide.
    ASSERT_TRUE(table->Badges.Labels[3]->isVisibleTo(table.get())) << "the discard pile's count";
    // The end of a game: the title over the table while the question waits.
    table->ShowLogo();
    for (QLabel* badge : table->Badges.Labels)
        EXPECT_FALSE(badge->isVisibleTo(table.get())) << badge->objectName().toStdString();
    // A repaint must not bring back the badges that ShowLogo hid, while the game is still marked
    // as running.
    table->FlushTable();
    for (QLabel* badge : table->Badges.Labels)
        EXPECT_FALSE(badge->isVisibleTo(table.get())) << badge->objectName().toStdString() << " after a repaint";
    GameRunning = false;
}

// --- the debug log and the accessibility tree ---

// Every text an accessible object under root offers.
void AccessibleTexts(QAccessibleInterface* node, QStringList& texts, int depth = 0)
{
    // A null interface ends a branch. The depth limit bounds the recursion if the tree is deeper
    // than expected or loops back on itself.
    if (!node || depth > 40)
        return;
    for (const QAccessible::Text kind : {QAccessible::Name, QAccessible::Value, QAccessible::Description})
        texts << node->text(kind);
    // Editors offer their content through the text interface rather than through their name or
    // value, so the whole range from 0 to characterCount is read as well.
    if (QAccessibleTextInterface* text = node->textInterface())
        texts << text->text(0, text->characterCount());
    for (int i = 0; i < node->childCount(); ++i)
        AccessibleTexts(node->child(i), texts, depth + 1);
}

TEST_F(DrawnWhole, WithoutSpyNoAccessibleObjectHoldsTheDebugLines)
{
    // In the debug log's own code page, as the computer players write it.
    const std::string line = "(debug 7) 6 cards left";
    for (const bool spy : {false, true}) {
        SCOPED_TRACE(spy ? "Spy on" : "Spy off");
        // The window is destroyed before the program state is reset, so each pass builds a fresh
        // window from the settings file written below.
        table.reset();
        ResetProgramState();
        TopOnStart = false;
        // The INI file is written before the window is made, so Spy is already fixed when FormShow
        // reads the settings.
        std::ofstream(folder.File("kavenda3.INI")) << (spy ? "[Debug]\nSpy=1\n" : "[Debug]\nSpy=0\n");
        table = std::make_unique<TCardTable>();
        table->Settings = {folder.File("kavenda3.INI"), ""};
        ASSERT_TRUE(table->FormShow());
        table->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(table.get()));
        table->ClearDebug();
        table->AddDebugLine(line);
        QStringList texts;
        AccessibleTexts(QAccessible::queryAccessibleInterface(table.get()), texts);
        const bool exposed = texts.join(QLatin1Char('\n')).contains(QStringLiteral("(debug 7)"));
        // The debug line must reach the accessibility tree exactly when Spy is on. With Spy off no
        // widget may hold it, visible or not.
        EXPECT_EQ(exposed, spy);
        if (spy) {
            ASSERT_NE(table->mmDebug, nullptr);
            EXPECT_TRUE(table->mmDebug->isVisible());
            // The text is compared whole, so the line must reach the log unchanged, with nothing
            // added or altered.
            EXPECT_EQ(table->mmDebug->toPlainText(), QString::fromStdString(line)) << "the line as it came";
        }
    }
}

}  // namespace
