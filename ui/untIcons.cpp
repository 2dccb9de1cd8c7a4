#include "ui/untIcons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>

namespace {

// Draws an icon's shapes at the size asked for: the painter is scaled from the
// 16 × 16 square the shapes are made on, so at 16 pixels the result is the
// plain drawing and at larger sizes every edge is drawn at that size.
class PaintedIconEngine : public QIconEngine {
public:
    PaintedIconEngine(QString name, void (*paint)(QPainter&)) : Name(std::move(name)), PaintShapes(paint) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        Q_UNUSED(state);
        if (size.isEmpty())
            return QPixmap();
        // The tool bar asks for its icons on every repaint.
        const QString key = QStringLiteral("kavenda-icon-%1-%2x%3-%4")
                                .arg(Name)
                                .arg(size.width())
                                .arg(size.height())
                                .arg(int(mode));
        QPixmap pixmap;
        if (QPixmapCache::find(key, &pixmap))
            return pixmap;
        pixmap = QPixmap(size);
        pixmap.fill(Qt::transparent);
        {
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            // A square in the middle when the size asked for is not one.
            const int side = qMin(size.width(), size.height());
            painter.translate((size.width() - side) / 2, (size.height() - side) / 2);
            painter.scale(side / 16.0, side / 16.0);
            PaintShapes(painter);
        }
        // Greyed, highlighted and selected looks come from the style, as for
        // any icon made from a picture.
        if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QStyleOption option(0);
            option.palette = QGuiApplication::palette();
            const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
            if (!generated.isNull())
                pixmap = generated;
        }
        QPixmapCache::insert(key, pixmap);
        return pixmap;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
        drawn.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, drawn);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
    }

    QString key() const override { return QStringLiteral("kavenda-painted"); }
    QIconEngine* clone() const override { return new PaintedIconEngine(Name, PaintShapes); }

private:
    QString Name;
    void (*PaintShapes)(QPainter&);
};

QIcon Painted(const char* name, void (*paint)(QPainter&))
{
    return QIcon(new PaintedIconEngine(QString::fromLatin1(name), paint));
}

}  // namespace

QIcon NewGameIcon() { return Painted("new-game", PaintNewGameIcon); }
QIcon OptionsIcon() { return Painted("options", PaintOptionsIcon); }
QIcon QuitIcon() { return Painted("quit", PaintQuitIcon); }
QIcon AboutIcon() { return Painted("about", PaintAboutIcon); }
QIcon HomePageIcon() { return Painted("home-page", PaintHomePageIcon); }
QIcon EmailIcon() { return Painted("email", PaintEmailIcon); }
QIcon LastBoutIcon() { return Painted("last-bout", PaintLastBoutIcon); }

void PaintNewGameIcon(QPainter& p)
{
    // Two fanned cards, the front one with a red heart.
    p.setPen(QPen(QColor(40, 40, 60), 1));
    p.setBrush(QColor(70, 110, 200));
    p.drawRoundedRect(QRectF(1.5, 2.5, 8, 11), 1.5, 1.5);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(6.5, 2.5, 8, 11), 1.5, 1.5);
    QPainterPath heart;
    heart.moveTo(10.5, 11);
    heart.cubicTo(7, 8, 8.5, 5, 10.5, 7);
    heart.cubicTo(12.5, 5, 14, 8, 10.5, 11);
    p.fillPath(heart, QColor(200, 30, 30));
}

void PaintOptionsIcon(QPainter& p)
{
    // A gear.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 90, 100));
    p.translate(8, 8);
    for (int i = 0; i < 8; ++i) {
        p.drawRect(QRectF(-1.5, -7.5, 3, 4));
        p.rotate(45);
    }
    p.drawEllipse(QPointF(0, 0), 5, 5);
    p.setBrush(QColor(230, 230, 235));
    p.drawEllipse(QPointF(0, 0), 2, 2);
}

void PaintQuitIcon(QPainter& p)
{
    // An open door with an arrow going out.
    p.setPen(QPen(QColor(110, 70, 30), 1.5));
    p.setBrush(QColor(190, 140, 80));
    p.drawRect(QRectF(2, 2, 7, 12));
    p.setPen(QPen(QColor(180, 20, 20), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(7, 8), QPointF(14, 8));
    p.drawLine(QPointF(11, 5), QPointF(14, 8));
    p.drawLine(QPointF(11, 11), QPointF(14, 8));
}

void PaintAboutIcon(QPainter& p)
{
    // "i" in a blue circle.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 90, 190));
    p.drawEllipse(QRectF(1, 1, 14, 14));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(7, 3.5, 2, 2));
    p.drawRect(QRectF(7, 7, 2, 5.5));
}

void PaintHomePageIcon(QPainter& p)
{
    // A small house.
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(200, 60, 40));
    QPolygonF roof{{1.5, 8}, {8, 1.5}, {14.5, 8}};
    p.drawPolygon(roof);
    p.setBrush(QColor(240, 220, 170));
    p.drawRect(QRectF(3.5, 8, 9, 6.5));
    p.setBrush(QColor(110, 70, 30));
    p.drawRect(QRectF(7, 10, 2.5, 4.5));
}

void PaintEmailIcon(QPainter& p)
{
    // An envelope.
    p.setPen(QPen(QColor(60, 60, 80), 1));
    p.setBrush(QColor(250, 245, 225));
    p.drawRect(QRectF(1.5, 3.5, 13, 9));
    p.drawLine(QPointF(1.5, 3.5), QPointF(8, 9));
    p.drawLine(QPointF(14.5, 3.5), QPointF(8, 9));
}

void PaintLastBoutIcon(QPainter& p)
{
    // A card covered by another across its corner, and an arrow turning back.
    p.setPen(QPen(QColor(40, 40, 60), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(1.5, 1.5, 7, 10), 1.5, 1.5);
    p.drawRoundedRect(QRectF(5.5, 4.5, 7, 10), 1.5, 1.5);
    p.setPen(QPen(QColor(200, 30, 30), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(7.5, 6.5, 6, 6), 90 * 16, 270 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 30));
    p.drawPolygon(QPolygonF({QPointF(10.5, 4.5), QPointF(13, 6.5), QPointF(10.5, 8.5)}));
}
