#include "ui/untHoverRing.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

// In design pixels: the ring's size and its place beside the pointer's tip,
// below and to the right, where the arrow does not cover it.
constexpr int Ring = 22, Pen = 4, Offset = 14, WordGap = 4;
constexpr int FontSize = 12;

QFont WordFont(double scale)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(FontSize * scale))));
    font.setBold(true);
    return font;
}

}  // namespace

THoverRing::THoverRing(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("HoverRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void THoverRing::ShowAt(const QPointF& pointer, double progress, const QString& word, double scale)
{
    Progress = std::clamp(progress, 0.0, 1.0);
    Word = word;
    Scale = scale;
    const QFontMetrics metrics(WordFont(scale));
    const int ring = static_cast<int>(std::lround(Ring * scale));
    const int width = ring + static_cast<int>(std::lround(WordGap * scale)) + metrics.horizontalAdvance(word) + 4;
    const int height = std::max(ring, metrics.height()) + 2;
    const int offset = static_cast<int>(std::lround(Offset * scale));
    setGeometry(static_cast<int>(pointer.x()) + offset, static_cast<int>(pointer.y()) + offset, width, height);
    // Named at each showing, in the language the program speaks then.
    if (const QString name = QCoreApplication::translate("THoverRing", "Сейчас сработает"); accessibleName() != name)
        setAccessibleName(name);
    setAccessibleDescription(word);
    // Made after every other control of the table, it lies above them all.
    show();
    update();
}

void THoverRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double pen = Pen * Scale;
    const double ring = Ring * Scale;
    const QRectF circle(pen / 2 + 1, (height() - ring) / 2 + pen / 2, ring - pen, ring - pen);
    // A dark track, and the filled part in white from twelve o'clock round.
    painter.setPen(QPen(QColor(0, 0, 0, 150), pen));
    painter.drawEllipse(circle);
    painter.setPen(QPen(Qt::white, pen, Qt::SolidLine, Qt::FlatCap));
    painter.drawArc(circle, 90 * 16, -static_cast<int>(std::lround(Progress * 360 * 16)));
    // The word with a dark outline, readable on the table and on the cards.
    QPainterPath text;
    const QFont font = WordFont(Scale);
    const QFontMetrics metrics(font);
    text.addText(ring + WordGap * Scale, (height() + metrics.ascent() - metrics.descent()) / 2.0, font, Word);
    painter.setPen(QPen(QColor(0, 0, 0, 200), std::max(2.0, 3 * Scale), Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.drawPath(text);
    painter.fillPath(text, Qt::white);
}
