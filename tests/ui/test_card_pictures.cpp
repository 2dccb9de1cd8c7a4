// The card pictures built into the program, in their three sizes: the small
// 71 x 96 set and the 2x and 3x sets the table uses when it is painted larger.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr int W = 71;
constexpr int H = 96;

// P06 … C14 and the back, as the program names them.
QStringList CardNames()
{
    QStringList names;
    for (QChar suit : QStringLiteral("PKBC"))
        for (int rank = 6; rank <= 14; ++rank)
            names << QString("%1%2").arg(suit).arg(rank, 2, 10, QChar('0'));
    names << QStringLiteral("_BACK");
    return names;
}

QString ResourcePath(const QString& name, int k)
{
    return k == 1 ? QStringLiteral(":/cards/%1.png").arg(name) : QStringLiteral(":/cards/%1@%2x.png").arg(name).arg(k);
}

QImage Load(const QString& name, int k)
{
    return QImage(ResourcePath(name, k)).convertToFormat(QImage::Format_ARGB32);
}

// Aligned k x k blocks of the picture's inside (the one-card-pixel border left
// out) whose pixels are not all the same. A picture enlarged from a k times
// smaller one by repeating pixels has none.
struct BlockCount {
    int unequal = 0;
    int total = 0;
};

BlockCount UnequalBlocks(const QImage& picture, int k)
{
    BlockCount count;
    for (int y = k; y + 2 * k <= picture.height(); y += k)
        for (int x = k; x + 2 * k <= picture.width(); x += k) {
            const QRgb first = picture.pixel(x, y);
            bool unequal = false;
            for (int dy = 0; dy < k && !unequal; ++dy)
                for (int dx = 0; dx < k && !unequal; ++dx)
                    unequal = picture.pixel(x + dx, y + dy) != first;
            ++count.total;
            count.unequal += unequal;
        }
    return count;
}

// The picture reduced to card pixels by averaging each k x k block, as
// red, green, blue per card pixel.
std::vector<int> Averaged(const QImage& picture, int k)
{
    std::vector<int> out;
    out.reserve(W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            int r = 0, g = 0, b = 0;
            for (int dy = 0; dy < k; ++dy)
                for (int dx = 0; dx < k; ++dx) {
                    const QRgb c = picture.pixel(x * k + dx, y * k + dy);
                    r += qRed(c);
                    g += qGreen(c);
                    b += qBlue(c);
                }
            out.push_back(r / (k * k));
            out.push_back(g / (k * k));
            out.push_back(b / (k * k));
        }
    return out;
}

// Mean difference of colour between two averaged pictures over the inside
// of the card (the frame, which all pictures share, left out).
double Difference(const std::vector<int>& a, const std::vector<int>& b)
{
    long sum = 0;
    int n = 0;
    for (int y = 1; y < H - 1; ++y)
        for (int x = 1; x < W - 1; ++x) {
            const int i = (y * W + x) * 3;
            sum += std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]);
            ++n;
        }
    return double(sum) / n;
}

TEST(CardPictures, EveryPictureIsBuiltInInAllThreeSizes)
{
    for (int k : {1, 2, 3})
        for (const QString& name : CardNames()) {
            SCOPED_TRACE(qPrintable(ResourcePath(name, k)));
            ASSERT_TRUE(QFile::exists(ResourcePath(name, k)));
            const QImage picture(ResourcePath(name, k));
            ASSERT_FALSE(picture.isNull());
            EXPECT_EQ(picture.size(), QSize(W * k, H * k));
            // The small set keeps its palette (black marks the corners); the
            // larger ones carry their own alpha.
            if (k == 1)
                EXPECT_EQ(picture.format(), QImage::Format_Indexed8);
            else
                EXPECT_EQ(picture.format(), QImage::Format_ARGB32);
        }
}

TEST(CardPictures, LargerPicturesAreTransparentOutsideTheRoundedCornersAndOpaqueInside)
{
    for (int k : {2, 3})
        for (const QString& name : CardNames()) {
            SCOPED_TRACE(qPrintable(ResourcePath(name, k)));
            const QImage picture = Load(name, k);
            ASSERT_EQ(picture.size(), QSize(W * k, H * k));
            const int w = picture.width(), h = picture.height();
            for (QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
                EXPECT_EQ(qAlpha(picture.pixel(corner)), 0) << corner.x() << "," << corner.y();
            EXPECT_EQ(qAlpha(picture.pixel(w / 2, h / 2)), 255);

            // Away from the corners (three card pixels square) everything is
            // opaque, the edges included; in each corner the rounding is
            // antialiased, so some pixels are partly transparent.
            const int c = 3 * k;
            int notOpaque = 0;
            int partial[4] = {0, 0, 0, 0};
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const int a = qAlpha(picture.pixel(x, y));
                    const bool nearX = x < c || x >= w - c, nearY = y < c || y >= h - c;
                    if (nearX && nearY)
                        partial[(x < c ? 0 : 1) + (y < c ? 0 : 2)] += a > 0 && a < 255;
                    else
                        notOpaque += a != 255;
                }
            EXPECT_EQ(notOpaque, 0);
            for (int n : partial)
                EXPECT_GE(n, 2);
        }
}

TEST(CardPictures, LargerPicturesAreDrawnAtTheirSizeNotEnlarged)
{
    // The measure itself: a small picture enlarged by repeating each pixel
    // has no unequal block at all.
    for (int k : {2, 3}) {
        const QImage repeated = Load(QStringLiteral("K12"), 1).scaled(W * k, H * k);
        const BlockCount count = UnequalBlocks(repeated, k);
        EXPECT_EQ(count.total, (W - 2) * (H - 2));
        EXPECT_EQ(count.unequal, 0) << k;
    }
    // A drawn picture has smooth edges everywhere a shape ends, which cross
    // the blocks: even the plainest card (six diamonds on white) has about
    // six in a hundred such blocks.
    for (int k : {2, 3})
        for (const QString& name : CardNames()) {
            SCOPED_TRACE(qPrintable(ResourcePath(name, k)));
            const BlockCount count = UnequalBlocks(Load(name, k), k);
            EXPECT_GE(count.unequal * 25, count.total) << count.unequal << " of " << count.total;
        }
}

TEST(CardPictures, EachLargerPictureLooksMostLikeItsOwnSmallPicture)
{
    // Same design, same places: averaged down to card pixels, a larger picture
    // differs from its own small picture less than from any other card's.
    const QStringList names = CardNames();
    std::vector<std::vector<int>> small;
    for (const QString& name : names)
        small.push_back(Averaged(Load(name, 1), 1));
    for (int k : {2, 3})
        for (int i = 0; i < names.size(); ++i) {
            SCOPED_TRACE(qPrintable(ResourcePath(names[i], k)));
            const std::vector<int> large = Averaged(Load(names[i], k), k);
            const double own = Difference(large, small[i]);
            EXPECT_LT(own, 45.0);
            for (int j = 0; j < names.size(); ++j) {
                if (j != i) {
                    EXPECT_LT(own, Difference(large, small[j])) << "looks more like " << qPrintable(names[j]);
                }
            }
        }
}

}  // namespace
