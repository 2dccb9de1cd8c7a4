/*
 * Paints the label's text as a filled path whose ink is centred in the clear area, or in the whole
 * label when no clear area is set.
 */
#include "ui/untTitleLabel.h"

#include <QPainter>

TTitleLabel::TTitleLabel(QWidget* parent) : QLabel(parent) {}

void TTitleLabel::SetClearArea(const QRect& area)
{
    ClearArea = area;
    update();
}

QPainterPath TTitleLabel::Glyph() const
{
    QPainterPath path;
    path.addText(0, 0, font(), text());
    QRect target = rect();
    // The clear area is in the parent's coordinates; subtracting the label's position brings it
    // into the label's own.
    if (!ClearArea.isNull())
        target = ClearArea.translated(-pos()).intersected(rect());
    const QPointF shift = QRectF(target).center() - path.boundingRect().center();
    return path.translated(shift);
}

void TTitleLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(Glyph(), palette().color(QPalette::WindowText));
}
