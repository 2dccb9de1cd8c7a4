#include "ui/untCardImages.h"

#include <QColor>
#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ui/untMyDraw.h"

QColor ToQColor(TColor color)
{
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

namespace {

// Loads the back (card -1) and each face from the resources of a picture set
// ("" for the design set, "@2x", "@3x"), handing each to keep. With latin,
// the court cards and aces are those with the English corner letters.
template <class Keep>
bool LoadSet(const QString& suffix, bool latin, QString& error, Keep keep)
{
    for (int card = -1; card < CardCount; ++card) {
        QString name = card < 0 ? QStringLiteral("_BACK")
                                : QString::fromStdString(CardResourceName(static_cast<TCard>(card)));
        if (latin && card >= 0 && CardRank(static_cast<TCard>(card)) >= 5)
            name += QLatin1String("-en");
        const QString path = QStringLiteral(":/cards/%1%2.png").arg(name, suffix);
        QImage picture(path);
        if (picture.isNull()) {
            //: %1 is the picture's path among the program's resources
            error = QCoreApplication::translate("TCardPictures", "Не удалось загрузить изображение карты %1").arg(path);
            return false;
        }
        keep(card, picture);
    }
    return true;
}

}  // namespace

bool TCardPictures::Load(QString& error)
{
    const bool loaded = LoadSet({}, LatinIndices, error, [this](int card, const QImage& picture) {
        (card < 0 ? Back : Faces[card]) = picture.convertToFormat(QImage::Format_RGB32);
    });
    if (!loaded)
        return false;
    CardWidth = Back.width();
    CardHeight = Back.height();
    Scale = 1;
    // The larger set, if one was loaded, has the other letters.
    LoadedSet = 0;
    return true;
}

bool TCardPictures::SetScale(double scale, int set, QString& error)
{
    if (scale == 1) {
        Scale = 1;
        ScaledBack = {};
        ScaledFaces = {};
        return true;
    }
    if (set != LoadedSet) {
        const bool loaded = LoadSet(QStringLiteral("@%1x").arg(set), LatinIndices, error, [this](int card, const QImage& picture) {
            QImage& kept = SetPictures[card < 0 ? CardCount : card];
            kept = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            // Qt reads "@2x" in the name as a pixel ratio; the table picture
            // counts in device pixels, one to one.
            kept.setDevicePixelRatio(1);
        });
        if (!loaded)
            return false;
        LoadedSet = set;
    }
    const QSize size(static_cast<int>(std::lround(CardWidth * scale)),
                     static_cast<int>(std::lround(CardHeight * scale)));
    for (int card = 0; card <= CardCount; ++card)
        (card == CardCount ? ScaledBack : ScaledFaces[card]) =
            SetPictures[card].scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    Scale = scale;
    return true;
}

const QImage& TCardPictures::Picture(int card, bool faceDown) const
{
    if (Scale == 1)
        return faceDown ? Back : Faces[card];
    return faceDown ? ScaledBack : ScaledFaces[card];
}

TStrip FlipStrip(int w, int flipStep, int intTrans)
{
    const double f = std::fabs(2.0 * flipStep / intTrans - 1.0);
    int width = static_cast<int>(w * f);
    const int x = (w - width) / 2;
    if (width == 0)
        width = 1;
    return {x, width};
}

namespace {

// The frame along the image's edges, `width` pixels wide; dashed, it keeps
// the corners and breaks each side into dashes with gaps a little shorter.
void PaintFrame(QPainter& painter, int w, int h, int width, const QColor& colour, bool dashed)
{
    if (!dashed) {
        painter.fillRect(0, 0, w, width, colour);
        painter.fillRect(0, h - width, w, width, colour);
        painter.fillRect(0, 0, width, h, colour);
        painter.fillRect(w - width, 0, width, h, colour);
        return;
    }
    const int dash = 3 * width, step = 5 * width;
    for (int x = 0; x < w; x += step) {
        const int length = std::min(dash, w - x);
        painter.fillRect(x, 0, length, width, colour);
        painter.fillRect(x, h - width, length, width, colour);
    }
    for (int y = 0; y < h; y += step) {
        const int length = std::min(dash, h - y);
        painter.fillRect(0, y, width, length, colour);
        painter.fillRect(w - width, y, width, length, colour);
    }
    // The far corners, which the dashes may miss.
    painter.fillRect(w - dash, 0, dash, width, colour);
    painter.fillRect(w - dash, h - width, dash, width, colour);
    painter.fillRect(0, h - dash, width, dash, colour);
    painter.fillRect(w - width, h - dash, width, dash, colour);
}

}  // namespace

QImage ComposeCardImage(const QImage& picture, bool framed, TColor frameColor, bool flipping, int flipStep,
                        int intTrans, bool dashed)
{
    QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    if (framed) {
        // A 3-pixel pen along the outermost pixels: two pixels of it fall on
        // the card, covering the black corners, so a framed card is square.
        QPainter painter(&image);
        PaintFrame(painter, w, h, 2, ToQColor(frameColor), dashed);
    }
    image = MakeTransparent(image);
    if (flipping && intTrans > 0) {
        const TStrip strip = FlipStrip(w, flipStep, intTrans);
        QImage squeezed(CardWidth, CardHeight, QImage::Format_ARGB32);
        squeezed.fill(Qt::transparent);
        StretchTransparent(squeezed, {strip.X, 0, strip.X + strip.Width, h}, image);
        image = squeezed;
    }
    return image;
}

QImage ComposeScaledCardImage(const QImage& picture, double scale, bool framed, TColor frameColor, bool flipping,
                              int flipStep, int intTrans, bool dashed)
{
    QImage image = picture;
    const int w = image.width(), h = image.height();
    if (framed) {
        // The design frame covers the card's two outermost pixels, corners
        // and all; a black one leaves them clear, as black is clear there.
        const int width = std::max(1, static_cast<int>(std::lround(2 * scale)));
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        const QColor colour = frameColor == 0 ? QColor(Qt::transparent) : ToQColor(frameColor);
        PaintFrame(painter, w, h, width, colour, dashed);
    }
    if (flipping && intTrans > 0) {
        const TStrip strip = FlipStrip(w, flipStep, intTrans);
        QImage squeezed(w, h, QImage::Format_ARGB32_Premultiplied);
        squeezed.fill(Qt::transparent);
        QPainter painter(&squeezed);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(strip.X, 0, strip.Width, h), image);
        painter.end();
        image = squeezed;
    }
    return image;
}
