// The tool bar's icons: the plain 16-pixel drawing at 16 pixels, and drawn
// afresh, not enlarged, at larger sizes and device pixel ratios.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <cstdlib>

#include "ui/untIcons.h"

namespace {

struct IconCase {
    const char* name;
    QIcon (*icon)();
    void (*paint)(QPainter&);
};

const IconCase kIcons[] = {
    {"new game", NewGameIcon, PaintNewGameIcon}, {"options", OptionsIcon, PaintOptionsIcon},
    {"quit", QuitIcon, PaintQuitIcon},           {"about", AboutIcon, PaintAboutIcon},
    {"home page", HomePageIcon, PaintHomePageIcon}, {"email", EmailIcon, PaintEmailIcon},
};

QImage Pixels(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// How the icons were drawn when they were only ever 16 pixels: the shapes on
// a transparent 16 × 16 pixmap, antialiased.
QImage DrawnTheOldWay(void (*paint)(QPainter&))
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
    painter.end();
    return Pixels(pixmap);
}

int CountPainted(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, y)) > 0;
    return n;
}

int CountPartlyTransparent(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int a = qAlpha(image.pixel(x, y));
            n += a > 0 && a < 255;
        }
    return n;
}

int ColourDistance(QRgb a, QRgb b)
{
    return std::abs(qAlpha(a) - qAlpha(b)) + std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
}

TEST(Icons, AtSixteenPixelsEachIconIsExactlyThePlainDrawing)
{
    for (const IconCase& c : kIcons) {
        SCOPED_TRACE(c.name);
        const QImage expected = DrawnTheOldWay(c.paint);
        ASSERT_GT(CountPainted(expected), 60);
        const QPixmap pixmap = c.icon().pixmap(QSize(16, 16), 1.0);
        EXPECT_EQ(pixmap.devicePixelRatio(), 1.0);
        EXPECT_EQ(Pixels(pixmap), expected);
    }
}

TEST(Icons, AtFortyEightPixelsEachIconIsDrawnAtThatSize)
{
    for (const IconCase& c : kIcons) {
        SCOPED_TRACE(c.name);
        const QImage big = Pixels(c.icon().pixmap(QSize(48, 48), 1.0));
        ASSERT_EQ(big.size(), QSize(48, 48));
        const QImage small = Pixels(c.icon().pixmap(QSize(16, 16), 1.0));
        const QImage enlarged = small.scaled(48, 48);

        // Not the small one enlarged: a clear share of the painted pixels differ.
        int painted = 0, differing = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x) {
                painted += qAlpha(big.pixel(x, y)) > 0 || qAlpha(enlarged.pixel(x, y)) > 0;
                differing += ColourDistance(big.pixel(x, y), enlarged.pixel(x, y)) > 32;
            }
        EXPECT_GE(differing * 10, painted) << differing << " of " << painted;

        // Edges are antialiased at this size: partly transparent pixels exist,
        // but as thin edges, far fewer than the three-pixel-wide bands of the
        // enlarged small icon.
        const int partly = CountPartlyTransparent(big);
        EXPECT_GT(partly, 0);
        EXPECT_LT(partly * 2, CountPartlyTransparent(enlarged));

        // An enlarged 16-pixel icon is uniform in every aligned 3 × 3 block;
        // the drawn one is not, in many of the blocks that show something.
        int shown = 0, unequal = 0;
        for (int y = 0; y < 48; y += 3)
            for (int x = 0; x < 48; x += 3) {
                bool any = false, differs = false;
                for (int dy = 0; dy < 3; ++dy)
                    for (int dx = 0; dx < 3; ++dx) {
                        any |= qAlpha(big.pixel(x + dx, y + dy)) > 0;
                        differs |= big.pixel(x + dx, y + dy) != big.pixel(x, y);
                    }
                shown += any;
                unequal += differs;
            }
        EXPECT_GE(unequal * 8, shown) << unequal << " of " << shown;

        // And it is the same picture: averaged back to 16 pixels, its coverage
        // is close to the small icon's.
        long alphaDifference = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                int sum = 0;
                for (int dy = 0; dy < 3; ++dy)
                    for (int dx = 0; dx < 3; ++dx)
                        sum += qAlpha(big.pixel(3 * x + dx, 3 * y + dy));
                alphaDifference += std::abs(sum / 9 - qAlpha(small.pixel(x, y)));
            }
        EXPECT_LT(alphaDifference, 8 * 256);
    }
}

TEST(Icons, AtAHigherDevicePixelRatioTheIconIsDrawnForTheDevicePixels)
{
    for (const IconCase& c : kIcons) {
        SCOPED_TRACE(c.name);
        const QPixmap sharp = c.icon().pixmap(QSize(16, 16), 3.0);
        EXPECT_EQ(sharp.size(), QSize(48, 48));
        EXPECT_EQ(sharp.devicePixelRatio(), 3.0);
        EXPECT_EQ(Pixels(sharp), Pixels(c.icon().pixmap(QSize(48, 48), 1.0)));

        // Painting the icon on a device of ratio 2 puts the 32-pixel drawing there.
        QImage target(32, 32, QImage::Format_ARGB32_Premultiplied);
        target.setDevicePixelRatio(2.0);
        target.fill(Qt::transparent);
        {
            QPainter painter(&target);
            c.icon().paint(&painter, QRect(0, 0, 16, 16));
        }
        target.setDevicePixelRatio(1.0);
        EXPECT_EQ(target.convertToFormat(QImage::Format_ARGB32), Pixels(c.icon().pixmap(QSize(32, 32), 1.0)));
    }
}

TEST(Icons, ADisabledIconIsGreyedAtEverySize)
{
    for (const IconCase& c : kIcons)
        for (int size : {16, 48}) {
            SCOPED_TRACE(c.name);
            const QImage normal = Pixels(c.icon().pixmap(QSize(size, size), 1.0));
            const QImage disabled = Pixels(c.icon().pixmap(QSize(size, size), 1.0, QIcon::Disabled));
            ASSERT_EQ(disabled.size(), QSize(size, size));
            EXPECT_NE(disabled, normal);
            // The same shape, only paler or greyer.
            EXPECT_EQ(CountPainted(disabled), CountPainted(normal));
        }
}

}  // namespace
