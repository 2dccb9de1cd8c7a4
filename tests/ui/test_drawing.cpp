// Masked drawing, the painted card images and the strip of a turning card.
#include <gtest/gtest.h>

#include <QImage>

#include "ui/untCardImages.h"
#include "ui/untMyDraw.h"

namespace {

// The table colour, written as opaque ARGB. Any colour other than black or white works, as long as
// it can be told apart from the card.
constexpr QRgb Green = 0xFF008000;

// A card-sized picture in one colour with the twelve black corner pixels.
QImage CardPicture(QRgb colour, int w = 71, int h = 96)
{
    // In each corner three pixels are made black: the corner pixel and the two next to it. Black
    // is the colour that MakeTransparent turns into holes, as the first test shows.
    QImage picture(w, h, QImage::Format_RGB32);
    picture.fill(colour);
    const QPoint corners[] = {{0, 0},     {1, 0},     {0, 1},     {w - 1, 0},     {w - 2, 0},     {w - 1, 1},
                              {0, h - 1}, {1, h - 1}, {0, h - 2}, {w - 1, h - 1}, {w - 2, h - 1}, {w - 1, h - 2}};
    for (const QPoint& p : corners)
        picture.setPixel(p, 0xFF000000);
    return picture;
}

// Counts the pixels whose colour equals the given one exactly, alpha included.
int CountPixels(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

// The card goes into {10,10,81,106}, a rectangle of exactly 71 x 96. So 71 * 96 - 12 white pixels
// reach the table, and the green table still shows at the three pixels of each corner.
TEST(Drawing, TheTableShowsThroughExactlyAtTheTwelveCorners)
{
    QImage table(100, 120, QImage::Format_RGB32);
    table.fill(Green);
    const QImage card = MakeTransparent(CardPicture(0xFFFFFFFF));
    DrawTransparent(table, {10, 10, 81, 106}, card, 0, 0);
    EXPECT_EQ(CountPixels(table, 0xFFFFFFFF), 71 * 96 - 12);
    EXPECT_EQ(table.pixel(10, 10), Green);
    EXPECT_EQ(table.pixel(11, 10), Green);
    EXPECT_EQ(table.pixel(10, 11), Green);
    EXPECT_EQ(table.pixel(11, 11), 0xFFFFFFFFu);
    EXPECT_EQ(table.pixel(80, 105), Green);
    EXPECT_EQ(table.pixel(79, 104), 0xFFFFFFFFu);
    EXPECT_EQ(CountPixels(table, 0xFF000000), 0) << "black never reaches the table";
}

// Source pixel x, y has the colour (10x+1, 10y+1, 5). The source offset is 2, 1, so table pixel 5,
// 6 takes source pixel 2, 1, which is (21, 11, 5). Table pixel 6, 7 takes source pixel 3, 2, which
// is (31, 21, 5). The rectangle is 2 x 2, so column 7 is not touched.
TEST(Drawing, APartOfACardIsCopiedFromItsSourcePosition)
{
    QImage picture(4, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            picture.setPixel(x, y, qRgb(10 * x + 1, 10 * y + 1, 5));
    QImage table(10, 10, QImage::Format_RGB32);
    table.fill(Green);
    DrawTransparent(table, {5, 6, 7, 8}, MakeTransparent(picture), 2, 1);
    EXPECT_EQ(table.pixel(5, 6), qRgb(21, 11, 5));
    EXPECT_EQ(table.pixel(6, 7), qRgb(31, 21, 5));
    EXPECT_EQ(table.pixel(7, 6), Green) << "only the rectangle's size is copied";
    EXPECT_EQ(table.pixel(4, 6), Green);
}

// Going from 4 columns to 2 keeps columns 0 and 2. Going to 8, every column is repeated twice, so
// x / 2 picks the source. No colour is ever mixed.
TEST(Drawing, StretchingDropsRowsAndColumnsWithoutNewColours)
{
    QImage picture(4, 1, QImage::Format_RGB32);
    const QRgb colours[] = {qRgb(200, 0, 0), qRgb(0, 200, 0), qRgb(0, 0, 200), qRgb(200, 200, 0)};
    for (int x = 0; x < 4; ++x)
        picture.setPixel(x, 0, colours[x]);
    QImage narrow(2, 1, QImage::Format_RGB32);
    narrow.fill(Green);
    StretchTransparent(narrow, {0, 0, 2, 1}, MakeTransparent(picture));
    EXPECT_EQ(narrow.pixel(0, 0), colours[0]);
    EXPECT_EQ(narrow.pixel(1, 0), colours[2]);
    QImage wide(8, 1, QImage::Format_RGB32);
    StretchTransparent(wide, {0, 0, 8, 1}, MakeTransparent(picture));
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(wide.pixel(x, 0), colours[x / 2]) << x;
}

TEST(CardImage, AFramedCardHasSquareCornersInTheFrameColour)
{
    // The frame colour is given as RGB without alpha and comes out opaque. The pen is 3 pixels
    // wide and centred on the card's edge, so pixels 0 and 1 are frame and pixel 2 is card. The
    // frame also covers the twelve black corners, so no pixel is left clear.
    const QImage framed = ComposeCardImage(CardPicture(0xFFFFFFFF), true, 0xFF00FF, false, 0, 12);
    EXPECT_EQ(framed.pixel(0, 0), 0xFFFF00FFu);
    EXPECT_EQ(framed.pixel(70, 95), 0xFFFF00FFu);
    EXPECT_EQ(framed.pixel(1, 1), 0xFFFF00FFu) << "two pixels of the 3-pixel pen lie on the card";
    EXPECT_EQ(framed.pixel(2, 2), 0xFFFFFFFFu);
    EXPECT_EQ(CountPixels(framed, 0x00000000), 0);

    // With no frame, the twelve corner pixels stay clear, since they were black in the picture.
    const QImage plain = ComposeCardImage(CardPicture(0xFFFFFFFF), false, 0xFF00FF, false, 0, 12);
    EXPECT_EQ(CountPixels(plain, 0x00000000), 12);

    const QImage blackFrame = ComposeCardImage(CardPicture(0xFFFFFFFF), true, 0x000000, false, 0, 12);
    EXPECT_EQ(qAlpha(blackFrame.pixel(20, 0)), 0) << "a black frame is transparent, so invisible";
}

TEST(CardImage, DrawnLargerTheFrameWidensWithTheScaleAndATurnIsAStrip)
{
    QImage picture(142, 192, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    picture.setPixel(0, 0, 0x00000000);  // clear outside the rounded corner
    // At scale 2 the frame is 4 pixels wide: 3, 50 and 70, 3 are frame and 4, 50 is card. The
    // pixel at 0, 0 that was clear in the picture is filled with the frame colour, so the corners
    // are square.
    const QImage framed = ComposeScaledCardImage(picture, 2, true, 0xFF00FF, false, 0, 12);
    EXPECT_EQ(framed.size(), picture.size());
    for (const QPoint p : {QPoint(0, 0), QPoint(3, 50), QPoint(138, 191), QPoint(70, 3)})
        EXPECT_EQ(framed.pixel(p), 0xFFFF00FFu) << p.x() << ", " << p.y() << ": four pixels of frame, corners square";
    EXPECT_EQ(framed.pixel(4, 50), 0xFFFFFFFFu);
    const QImage blackFrame = ComposeScaledCardImage(picture, 2, true, 0x000000, false, 0, 12);
    EXPECT_EQ(qAlpha(blackFrame.pixel(50, 1)), 0) << "a black frame is clear, as at the design size";

    // The scaled turn uses the strip for the scaled width, 142, at step 3 of 12. Pixels just left
    // of the strip and just past its end are clear, and the middle of the strip is the card.
    const QImage turning = ComposeScaledCardImage(picture, 2, false, 0, true, 3, 12);
    const TStrip strip = FlipStrip(142, 3, 12);
    EXPECT_EQ(qAlpha(turning.pixel(strip.X - 1, 96)), 0);
    EXPECT_EQ(turning.pixel(strip.X + strip.Width / 2, 96), 0xFFFFFFFFu);
    EXPECT_EQ(qAlpha(turning.pixel(strip.X + strip.Width, 96)), 0);
}

TEST(CardImage, TheStripOfATurnNarrowsToOnePixelAndWidensAgain)
{
    // Over 12 steps the width shrinks by 12 each step, 6 on each side, until step 6, where it is 1
    // pixel wide at X = 35. The later steps mirror the earlier ones back to the full 71.
    const std::pair<int, int> strips[] = {{0, 71},  {6, 59},  {12, 47}, {18, 35}, {24, 23}, {30, 11}, {35, 1},
                                          {30, 11}, {24, 23}, {18, 35}, {12, 47}, {6, 59},  {0, 71}};
    for (int step = 0; step <= 12; ++step) {
        const TStrip strip = FlipStrip(71, step, 12);
        EXPECT_EQ(strip.X, strips[step].first) << step;
        EXPECT_EQ(strip.Width, strips[step].second) << step;
    }
    // A turn of one step never narrows. With two steps, the middle step is the 1-pixel strip at
    // the centre.
    EXPECT_EQ(FlipStrip(71, 0, 1).Width, 71);
    EXPECT_EQ(FlipStrip(71, 1, 1).Width, 71);
    EXPECT_EQ(FlipStrip(71, 1, 2).X, 35);
    EXPECT_EQ(FlipStrip(71, 1, 2).Width, 1);

    // The squeezed image keeps the card size and is transparent beside the strip.
    const QImage squeezed = ComposeCardImage(CardPicture(0xFFFFFFFF), false, 0, true, 2, 12);
    EXPECT_EQ(squeezed.size(), QSize(71, 96));
    for (int x = 0; x < 71; ++x) {
        const bool inStrip = x >= 12 && x < 12 + 47;
        // Alpha is nonzero exactly in columns 12 to 58, the strip, and zero everywhere beside it.
        EXPECT_EQ(qAlpha(squeezed.pixel(x, 48)) != 0, inStrip) << x;
    }
}

}  // namespace
