#include "ui/untCardImages.h"

#include <QColor>
#include <QPainter>
#include <cmath>
#include <cstdlib>

#include "ui/untMyDraw.h"

QColor ToQColor(TColor color)
{
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

bool TCardPictures::Load(QString& error)
{
    auto load = [&error](const QString& name, QImage& into) {
        const QString path = QStringLiteral(":/cards/%1.png").arg(name);
        into = QImage(path);
        if (into.isNull()) {
            error = QStringLiteral("Не удалось загрузить изображение карты %1").arg(path);
            return false;
        }
        into = into.convertToFormat(QImage::Format_RGB32);
        return true;
    };
    if (!load(QStringLiteral("_BACK"), Back))
        return false;
    CardWidth = Back.width();
    CardHeight = Back.height();
    for (int card = 0; card < CardCount; ++card)
        if (!load(QString::fromStdString(CardResourceName(static_cast<TCard>(card))), Faces[card]))
            return false;
    return true;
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

QImage ComposeCardImage(const QImage& picture, bool framed, TColor frameColor, bool flipping, int flipStep,
                        int intTrans)
{
    QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    if (framed) {
        // A 3-pixel pen along the outermost pixels: two pixels of it fall on
        // the card, covering the black corners, so a framed card is square.
        QPainter painter(&image);
        const QColor colour = ToQColor(frameColor);
        painter.fillRect(0, 0, w, 2, colour);
        painter.fillRect(0, h - 2, w, 2, colour);
        painter.fillRect(0, 0, 2, h, colour);
        painter.fillRect(w - 2, 0, 2, h, colour);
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
