/*
 * Builds the dialog that shows the log's last bout. Seat and card names come from the game log's
 * own helpers, and the heading and ending texts are shared by the dialog's labels and by Describe,
 * so what a screen reader hears matches what is shown. TBoutPicture paints the cards from the
 * table's face images and takes its accessible name from Describe. The constructor picks between a
 * one-line notice, when no bout has been played, and heading, picture and ending.
 */
#include "ui/untLastBoutDlg.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString Name(std::uint8_t seat)
{
    return QString::fromStdString(TGameLog::SeatName(seat));
}

QString CardName(TCard card)
{
    return QString::fromStdString(CardDisplayName(card));
}

QString HeadingText(const TBoutRecord& bout)
{
    //: %1 is the attacker's name, %2 the defender's
    return QCoreApplication::translate("TLastBoutDlg", "%1 ходил, %2 отбивался.")
        .arg(Name(bout.Attacker), Name(bout.Defender));
}

QString EndingText(const TBoutRecord& bout)
{
    return bout.Taken ? QCoreApplication::translate("TLastBoutDlg", "Карты забрал %1.").arg(Name(bout.Defender))
                      : QCoreApplication::translate("TLastBoutDlg", "Карты ушли в отбой.");
}

// The cards drawn as they lay: each attack card with its cover across its
// lower right, in a row; the cards thrown in after them, a little apart.
class TBoutPicture : public QWidget {
public:
    // Example minimum size: two pairs and one thrown-in card give 8·2 + 3·90 + 24 + 14 = 324 wide
    // and 8·2 + 96 + 22 = 134 high; the extra CoverX and CoverY leave room for the last cover's
    // overhang.
    TBoutPicture(QWidget* parent, const TBoutRecord& bout, const std::array<QImage, CardCount>& faces)
        : QWidget(parent), Bout(bout), Faces(faces)
    {
        const int cards = static_cast<int>(bout.Pairs.size() + bout.ThrownIn.size());
        setMinimumSize(Margin * 2 + cards * Step + (bout.ThrownIn.empty() ? 0 : Gap) + CoverX,
                       Margin * 2 + CardH + CoverY);
        setAccessibleName(Describe());
    }

    QString Describe() const { return TLastBoutDlg::Describe(Bout); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        int x = Margin;
        for (const TBoutRecord::TPair& pair : Bout.Pairs) {
            DrawCard(painter, pair.Attack, x, Margin);
            if (pair.Cover != NoCard)
                DrawCard(painter, pair.Cover, x + CoverX, Margin + CoverY);
            x += Step;
        }
        if (!Bout.ThrownIn.empty())
            x += Gap;
        for (const TBoutRecord::TThrown& thrown : Bout.ThrownIn) {
            DrawCard(painter, thrown.Card, x, Margin);
            x += Step;
        }
    }

private:
    // Step 90 exceeds CardW 71 plus CoverX 14, so a cover never overlaps the next pair's attack
    // card.
    static constexpr int CardW = 71, CardH = 96, CoverX = 14, CoverY = 22, Step = 90, Gap = 24, Margin = 8;
    // Held by reference, not copied: the log's bout and the face array must outlive this widget,
    // which lives as long as its dialog.
    const TBoutRecord& Bout;
    const std::array<QImage, CardCount>& Faces;

    void DrawCard(QPainter& painter, TCard card, int x, int y)
    {
        // Guards the index into Faces; a card without a loaded picture leaves its place blank
        // rather than stopping the paint.
        if (card >= CardCount || Faces[card].isNull())
            return;
        // The pictures' black corners are their transparent colour.
        QImage picture = Faces[card].convertToFormat(QImage::Format_ARGB32);
        // MaskOutColor makes every pure black pixel transparent and all others opaque; this is
        // redone at each paint.
        const QImage mask = picture.createMaskFromColor(qRgb(0, 0, 0), Qt::MaskOutColor);
        picture.setAlphaChannel(mask);
        painter.drawImage(QRect(x, y, CardW, CardH), picture);
    }
};

}  // namespace

QString TLastBoutDlg::Describe(const TBoutRecord& bout)
{
    QStringList parts;
    parts << HeadingText(bout);
    // An uncovered attack card gets its own line, so a bout the defender took can be read card by
    // card.
    for (const TBoutRecord::TPair& pair : bout.Pairs)
        parts << (pair.Cover == NoCard
                      ? QCoreApplication::translate("TLastBoutDlg", "%1 не покрыта").arg(CardName(pair.Attack))
                      : QCoreApplication::translate("TLastBoutDlg", "%1 покрыта %2")
                            .arg(CardName(pair.Attack), CardName(pair.Cover)));
    QStringList thrown;
    for (const TBoutRecord::TThrown& card : bout.ThrownIn)
        thrown << CardName(card.Card);
    // The thrown-in line appears only when cards were thrown in; the names are joined by spaces on
    // that one line.
    if (!thrown.isEmpty())
        parts << QCoreApplication::translate("TLastBoutDlg", "Подкинуто вдогонку: %1")
                     .arg(thrown.join(QLatin1Char(' ')));
    parts << EndingText(bout);
    return parts.join(QLatin1Char('\n'));
}

TLastBoutDlg::TLastBoutDlg(QWidget* parent, const TGameLog& log, const std::array<QImage, CardCount>& faces)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("LastBoutDlg"));
    setWindowTitle(QCoreApplication::translate("TLastBoutDlg", "Последний кон"));
    auto* layout = new QVBoxLayout(this);
    Heading = new QLabel(this);
    Heading->setObjectName(QStringLiteral("lbHeading"));
    Ending = new QLabel(this);
    Ending->setObjectName(QStringLiteral("lbEnding"));
    // Both name the players, whose names may look like markup.
    for (QLabel* label : {Heading, Ending})
        label->setTextFormat(Qt::PlainText);
    layout->addWidget(Heading);
    // Without a bout there is no picture, and the ending label is hidden but still added to the
    // layout.
    if (!log.HasLastBout()) {
        Heading->setText(QCoreApplication::translate("TLastBoutDlg", "В этой игре ещё не сыгран ни один кон."));
        Ending->hide();
    } else {
        const TBoutRecord& bout = log.LastBout();
        Heading->setText(HeadingText(bout));
        auto* picture = new TBoutPicture(this, bout, faces);
        picture->setObjectName(QStringLiteral("pbBout"));
        layout->addWidget(picture);
        QString ending = EndingText(bout);
        // The note about the cards on the right appears only when the picture has a thrown-in
        // group after the gap.
        if (!bout.ThrownIn.empty())
            ending.prepend(QCoreApplication::translate("TLastBoutDlg", "Справа — подкинутые вдогонку. "));
        Ending->setText(ending);
    }
    layout->addWidget(Ending);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok =
        buttons->addButton(QCoreApplication::translate("TLastBoutDlg", "OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    // The dialog takes its layout's size and cannot be resized, so it fits the picture's minimum
    // size and the label texts.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
