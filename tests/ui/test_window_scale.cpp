// The window larger than its design: the client scales by one factor and
// stays centred, the leftover is filled, the cards are drawn for the device
// pixels they cover, and the mouse still finds the card under it. The tests
// speak of device pixels, so they hold at any pixel ratio of the screen.
#include <gtest/gtest.h>

#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <cmath>

#include "engine/untGame.h"
#include "base/untOptions.h"
#include "ui/untMain.h"
#include "tests/ui/TableFixture.h"

namespace {

class ScaledWindow : public TTableTest {
protected:
    QWidget* Area() const { return table->centralWidget(); }

    // The window shown with its client at a size, laid out for it.
    void SizeClient(int width, int height)
    {
        table->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(table.get()));
        // Below the design only as on a screen too small for it.
        Area()->setMinimumSize(Area()->minimumSize().boundedTo(QSize(width, height)));
        table->layout()->activate();
        table->resize(width, height + table->menuBar()->height());
        QTRY_COMPARE(Area()->size(), QSize(width, height));
    }
    // A card lying face up at a place in table coordinates, painted.
    void LayCard(TCard card, int left, int top)
    {
        CardSprites[card] = {sfShown, {left, top, left + CardWidth, top + CardHeight}};
        table->RebuildImage(card);
        table->AddDirtyRect(CardSprites[card].Place);
        table->FlushTable();
    }
    // Where a table point shows in the window.
    QPointF WindowPoint(double x, double y) const
    {
        const TTableScale& s = table->Scale;
        return {s.Offset.x() + x * s.Factor, s.Offset.y() + (table->TableRect.Top + y) * s.Factor};
    }
    void Click(const QPointF& at)
    {
        QMouseEvent press(QEvent::MouseButtonPress, at, Area()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(Area(), &press);
    }
};

TEST_F(ScaledWindow, TheClientScalesByOneFactorAndStaysCentred)
{
    const struct {
        QSize client;
        double factor;
        QPoint offset;
    } cases[] = {
        {{592, 434}, 1, {0, 0}},   {{1184, 868}, 2, {0, 0}},   {{1400, 868}, 2, {108, 0}},
        {{888, 651}, 1.5, {0, 0}}, {{1776, 1400}, 3, {0, 49}}, {{592, 1000}, 1, {0, 283}},
        {{444, 326}, 0.75, {0, 0}},  // a screen too small for the design
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.client.width() << " x " << c.client.height());
        SizeClient(c.client.width(), c.client.height());
        const TTableScale& s = table->Scale;
        EXPECT_DOUBLE_EQ(s.Factor, c.factor);
        EXPECT_EQ(s.Offset, c.offset);
        const auto scaled = [&](int design) { return static_cast<int>(std::lround(design * c.factor)); };
        EXPECT_EQ(table->stHuman->geometry(),
                  QRect(c.offset.x(), c.offset.y() + scaled(412), scaled(201), scaled(434) - scaled(412)));
        EXPECT_EQ(table->stAI2->geometry().topLeft(), c.offset + QPoint(scaled(390), scaled(29)));
        EXPECT_EQ(table->stAI1->font().pixelSize(), scaled(13));
        EXPECT_EQ(table->SB->geometry().bottom() + 1, c.offset.y() + scaled(434)) << "the status bar closes the client";
        EXPECT_EQ(table->TB->iconSize(), QSize(scaled(16), scaled(16)));
        // The game still sees the table it was designed for; only the picture grows.
        EXPECT_EQ(table->TableWidth(), 592);
        EXPECT_EQ(table->TableHeight(), 357);
        const double ratio = s.DevicePixelRatio;
        EXPECT_EQ(table->Picture.TableImage.size(), table->TableWindowRect().size() * ratio);
        EXPECT_EQ(table->Picture.TableImage.width(), std::lround(592 * c.factor * ratio));
    }
}

TEST_F(ScaledWindow, ItIsSmallerThanItsDesignOnlyOnASmallScreenAndOpensAtTheRememberedSize)
{
    EXPECT_EQ(Area()->minimumSize(), QSize(592, 434));
    // Only a screen without room for the design makes the window smaller.
    const TTableScale small = TTableScale::Fit({500, 300}, 1);
    EXPECT_DOUBLE_EQ(small.Factor, 300.0 / 434);
    EXPECT_EQ(small.Offset, QPoint((500 - static_cast<int>(std::lround(592 * 300.0 / 434))) / 2, 0));

    // Remembered in this screen's pixels.
    WindowWidth = 700;
    WindowHeight = 520;
    WindowScale = static_cast<int>(std::lround(table->screen()->devicePixelRatio() * 100));
    table->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(table.get()));
    table->CentreOnScreen();
    const QRect screen = table->screen()->availableGeometry();
    const QSize room = screen.size().shrunkBy(table->windowHandle()->frameMargins()) -
                       QSize(0, table->menuBar()->sizeHint().height());
    QTRY_COMPARE(Area()->size(), QSize(700, 520).boundedTo(room));
    EXPECT_EQ(Area()->sizeHint(), Area()->size());
    EXPECT_TRUE(screen.contains(table->frameGeometry()));
    // The window resized by its user is laid out again and remembered.
    table->resize(640, 500 + table->menuBar()->height());
    QTRY_COMPARE(Area()->size(), QSize(640, 500));
    EXPECT_DOUBLE_EQ(table->Scale.Factor, 640.0 / 592);
    EXPECT_EQ(table->Scale.Offset, QPoint(0, (500 - static_cast<int>(std::lround(434 * 640.0 / 592))) / 2));
    table->SaveSettings();
    EXPECT_EQ(WindowWidth, 640);
    EXPECT_EQ(WindowHeight, 500);
    EXPECT_FALSE(WindowMaximized);
}

TEST_F(ScaledWindow, BesideTheTableTheTableColourElsewhereTheButtonFace)
{
    SizeClient(1400, 868);  // factor 2, 108 pixels to spare on each side
    const QImage shot = Area()->grab().toImage();
    const double ratio = shot.devicePixelRatio();
    const auto at = [&](int x, int y) { return QColor(shot.pixel(std::lround(x * ratio), std::lround(y * ratio))); };
    const QColor tableColour = ToQColor(Table);
    const QColor face = Area()->palette().button().color();
    EXPECT_EQ(at(50, 300), tableColour) << "left of the table";
    EXPECT_EQ(at(1350, 800), tableColour) << "right of the table";
    EXPECT_EQ(at(50, 20), face) << "left of the tool bar";
    EXPECT_EQ(at(1390, 850), face) << "right of the status bar";
    EXPECT_EQ(at(130, 700), tableColour) << "the table itself";
}

TEST_F(ScaledWindow, ACardIsDrawnForTheDevicePixelsNotEnlarged)
{
    SizeClient(1184, 868);
    const double device = table->Scale.Device();
    ASSERT_GE(device, 2);
    const int set = table->Scale.PictureSet();
    const QImage picture = QImage(QStringLiteral(":/cards/P12@%1x.png").arg(set))
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                               .scaled(std::lround(71 * device), std::lround(96 * device), Qt::IgnoreAspectRatio,
                                       Qt::SmoothTransformation);
    const TCard card = 6;  // the queen of spades
    ASSERT_EQ(CardResourceName(card), "P12");
    LayCard(card, 100, 100);
    const QImage& image = table->Picture.TableImage;
    const QPoint corner(std::lround(100 * device), std::lround(100 * device));
    // Inside the rounded corner the table shows the picture drawn for this size.
    const int border = std::lround(4 * device);
    int differing = 0, unequalBlocks = 0, blocks = 0;
    for (int y = border; y < picture.height() - border; ++y)
        for (int x = border; x < picture.width() - border; ++x)
            differing += image.pixel(corner + QPoint(x, y)) != (picture.pixel(x, y) | 0xFF000000);
    EXPECT_EQ(differing, 0);
    // An enlarged small picture would repeat each pixel in 2 x 2 blocks.
    for (int y = border; y + 2 <= picture.height() - border; y += 2)
        for (int x = border; x + 2 <= picture.width() - border; x += 2) {
            const QPoint p = corner + QPoint(x, y);
            const QRgb first = image.pixel(p);
            ++blocks;
            unequalBlocks += image.pixel(p + QPoint(1, 0)) != first || image.pixel(p + QPoint(0, 1)) != first ||
                             image.pixel(p + QPoint(1, 1)) != first;
        }
    EXPECT_GT(unequalBlocks * 20, blocks) << unequalBlocks << " of " << blocks << " blocks hold more than one colour";
    EXPECT_EQ(QColor(image.pixel(corner - QPoint(2, 2))), ToQColor(Table)) << "the table around the card";
}

TEST_F(ScaledWindow, AClickWhereACardShowsHitsThatCard)
{
    const TCard card = 5;
    for (const QSize client : {QSize(888, 651), QSize(1776, 1302), QSize(1500, 651)}) {
        SCOPED_TRACE(testing::Message() << client.width() << " x " << client.height());
        SizeClient(client.width(), client.height());
        LayCard(card, 200, 150);
        GameRunning = true;
        const double ratio = table->Scale.DevicePixelRatio;
        // Just inside each side of the card as painted, and just outside.
        const struct {
            double x, y;
        } points[] = {
            {200.2, 200}, {270.8, 200}, {230, 150.8}, {230, 245.8}, {199.6, 200}, {271.4, 200}, {230, 246.4},
        };
        for (const auto& p : points) {
            SCOPED_TRACE(testing::Message() << "table point " << p.x << ", " << p.y);
            const QPointF at = WindowPoint(p.x, p.y);
            const bool onCard = p.x >= 200 && p.x < 271 && p.y >= 150 && p.y < 246;
            // What the player sees there: the card, or the table.
            const QPointF device = (at - table->TableWindowRect().topLeft()) * ratio;
            const QPoint pixel(static_cast<int>(std::floor(device.x())), static_cast<int>(std::floor(device.y())));
            const bool shown = QColor(table->Picture.TableImage.pixel(pixel)) != ToQColor(Table);
            EXPECT_EQ(shown, onCard) << "the card shows where it lies";
            Click(at);
            EXPECT_EQ(CardGame.ClickCardAt, onCard ? card : -1);
        }
        GameRunning = false;
    }
}

}  // namespace
