#include "ui/untIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace {

QIcon Draw(const std::function<void(QPainter&)>& paint)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
    return QIcon(pixmap);
}

}  // namespace

QIcon NewGameIcon()
{
    // Two fanned cards, the front one with a red heart.
    return Draw([](QPainter& p) {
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
    });
}

QIcon OptionsIcon()
{
    // A gear.
    return Draw([](QPainter& p) {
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
    });
}

QIcon QuitIcon()
{
    // An open door with an arrow going out.
    return Draw([](QPainter& p) {
        p.setPen(QPen(QColor(110, 70, 30), 1.5));
        p.setBrush(QColor(190, 140, 80));
        p.drawRect(QRectF(2, 2, 7, 12));
        p.setPen(QPen(QColor(180, 20, 20), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(7, 8), QPointF(14, 8));
        p.drawLine(QPointF(11, 5), QPointF(14, 8));
        p.drawLine(QPointF(11, 11), QPointF(14, 8));
    });
}

QIcon AboutIcon()
{
    // "i" in a blue circle.
    return Draw([](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 90, 190));
        p.drawEllipse(QRectF(1, 1, 14, 14));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(7, 3.5, 2, 2));
        p.drawRect(QRectF(7, 7, 2, 5.5));
    });
}

QIcon HomePageIcon()
{
    // A small house.
    return Draw([](QPainter& p) {
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(QColor(200, 60, 40));
        QPolygonF roof{{1.5, 8}, {8, 1.5}, {14.5, 8}};
        p.drawPolygon(roof);
        p.setBrush(QColor(240, 220, 170));
        p.drawRect(QRectF(3.5, 8, 9, 6.5));
        p.setBrush(QColor(110, 70, 30));
        p.drawRect(QRectF(7, 10, 2.5, 4.5));
    });
}

QIcon EmailIcon()
{
    // An envelope.
    return Draw([](QPainter& p) {
        p.setPen(QPen(QColor(60, 60, 80), 1));
        p.setBrush(QColor(250, 245, 225));
        p.drawRect(QRectF(1.5, 3.5, 13, 9));
        p.drawLine(QPointF(1.5, 3.5), QPointF(8, 9));
        p.drawLine(QPointF(14.5, 3.5), QPointF(8, 9));
    });
}
