// Draws the program's icon: three aces fanned out on a round table of the
// game's colour, one for each player at the table. The cards are the
// program's own pictures, so the icon always matches the deck.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int Size = 256;

// The card pictures mark their cut-off corners with pure black, which the
// table window leaves out when it draws them; here they become transparent.
QImage CardPicture(const QString& folder, const QString& name)
{
    QImage card(folder + "/" + name + ".png");
    if (card.isNull())
        return card;
    card = card.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < card.height(); ++y)
        for (int x = 0; x < card.width(); ++x)
            if (card.pixel(x, y) == qRgb(0, 0, 0))
                card.setPixel(x, y, qRgba(0, 0, 0, 0));
    return card;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s cards-folder icon.png [size]\n", argv[0]);
        return 2;
    }
    // Smaller icons are the large one scaled down smoothly, so that every
    // size shows the same picture.
    const int size = argc == 4 ? std::atoi(argv[3]) : Size;
    if (size < 16 || size > Size) {
        std::fprintf(stderr, "the size is 16 to %d pixels\n", Size);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);

    QImage icon(Size, Size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    // The table: the game's default dark red with a gold rim.
    p.setPen(QPen(QColor(0xD4, 0xA0, 0x17), 8));
    p.setBrush(QColor(0x80, 0x00, 0x00));
    p.drawEllipse(QRectF(8, 8, Size - 16, Size - 16));

    const QString aces[] = {"K14", "B14", "C14"};
    const double angles[] = {-22, 0, 22};
    for (int i = 0; i < 3; ++i) {
        const QImage card = CardPicture(folder, aces[i]);
        if (card.isNull()) {
            std::fprintf(stderr, "no picture %s.png in %s\n", qPrintable(aces[i]), argv[1]);
            return 1;
        }
        p.save();
        // Each card turns about a point below the fan, as cards held in a hand.
        p.translate(Size / 2.0, Size * 0.80);
        p.rotate(angles[i]);
        const double scale = 1.45;
        const QRectF place(-card.width() * scale / 2, -card.height() * scale - 8, card.width() * scale,
                           card.height() * scale);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 90));
        p.drawRoundedRect(place.translated(4, 4), 6, 6);
        p.drawImage(place, card);
        p.restore();
    }
    p.end();
    if (size != Size)
        icon = icon.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (!icon.save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
