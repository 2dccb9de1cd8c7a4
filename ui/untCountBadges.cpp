#include "ui/untCountBadges.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>

#include "engine/untGame.h"
#include "ui/untTranslations.h"

namespace {

constexpr int BadgeWidth = 24, BadgeHeight = 16;

TCardHolder* Holder(int badge)
{
    switch (badge) {
    case 0:
        return Gamers[hLeft].get();
    case 1:
        return Gamers[hRight].get();
    case 2:
        return Deck.get();
    default:
        return Discard.get();
    }
}

// A dark rounded badge with the count in white. Painted by hand: a style
// sheet's radius, rounded to whole pixels at a scale of the window, could
// outgrow half the label's height, and the corners were cut off square.
class TBadge : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 170));
        const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const double radius = std::min(shape.width(), shape.height()) / 2;
        painter.drawRoundedRect(shape, radius, radius);
        painter.setPen(Qt::white);
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

}  // namespace

void TCountBadges::Create(QWidget* parent)
{
    const char* const names[] = {"bdLeft", "bdRight", "bdDeck", "bdDiscard"};
    const char* const spoken[] = {
        QT_TRANSLATE_NOOP("TCountBadges", "Карт у левого игрока"),
        QT_TRANSLATE_NOOP("TCountBadges", "Карт у правого игрока"),
        QT_TRANSLATE_NOOP("TCountBadges", "Карт в колоде"),
        QT_TRANSLATE_NOOP("TCountBadges", "Карт в отбое"),
    };
    for (int i = 0; i < 4; ++i) {
        auto* label = new TBadge(parent);
        label->setObjectName(QString::fromLatin1(names[i]));
        const char* const source = spoken[i];
        new TLanguageFollower(
            label, [label, source] { label->setAccessibleName(QCoreApplication::translate("TCountBadges", source)); });
        label->setAlignment(Qt::AlignCenter);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->hide();
        Labels[i] = label;
    }
}

void TCountBadges::Update(const TTableScale& scale, int tableTop, bool shown)
{
    if (scale.Factor != Factor) {
        Factor = scale.Factor;
        for (QLabel* label : Labels) {
            QFont font = label->font();
            font.setPixelSize(std::max(1, scale.ToWindow(11)));
            font.setBold(true);
            label->setFont(font);
        }
    }
    for (int i = 0; i < 4; ++i) {
        QLabel* label = Labels[i];
        TCardHolder* holder = GameRunning ? Holder(i) : nullptr;
        if (!shown || !holder || holder->Count == 0) {
            label->hide();
            continue;
        }
        // On the top card's upper right corner, where the cards under it
        // leave the count readable.
        const TRect top = holder->GetCardPlace(holder->Count - 1).Rect;
        const QRect design(top.Right - BadgeWidth + 4, tableTop + top.Top - 4, BadgeWidth, BadgeHeight);
        const QString text = QString::number(holder->Count);
        if (label->text() != text)
            label->setText(text);
        const QRect geometry = scale.ToWindow(design);
        if (label->geometry() != geometry)
            label->setGeometry(geometry);
        // Made after every control of the table, they lie above them all
        // already: this runs on every animation frame, and only shows.
        if (label->isHidden())
            label->show();
    }
}
