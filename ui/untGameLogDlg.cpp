#include "ui/untGameLogDlg.h"

#include <QCoreApplication>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/untTranslations.h"

TGameLogDlg::TGameLogDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("GameLogDlg"));
    setModal(false);
    // Opened while the player plays from the keyboard, it must not take the
    // keys away from the table.
    setAttribute(Qt::WA_ShowWithoutActivating);
    Text = new QPlainTextEdit(this);
    Text->setObjectName(QStringLiteral("mmGameLog"));
    new TLanguageFollower(this, [this] {
        const QString title = QCoreApplication::translate("TGameLogDlg", "Ход игры");
        setWindowTitle(title);
        Text->setAccessibleName(title);
    });
    Text->setReadOnly(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(Text);
    resize(300, 360);
}

void TGameLogDlg::Follow(const TGameLog& log)
{
    const auto& lines = log.Lines();
    QScrollBar* scroll = Text->verticalScrollBar();
    const bool atEnd = scroll->value() == scroll->maximum();
    const bool sameStart =
        lines.size() >= Shown.size() && std::equal(Shown.begin(), Shown.end(), lines.begin());
    if (!sameStart) {
        Text->clear();
        Shown.clear();
    }
    for (std::size_t i = Shown.size(); i < lines.size(); ++i)
        Text->appendPlainText(QString::fromStdString(lines[i]));
    Shown = lines;
    // Following the game unless the player has scrolled back to read.
    if (atEnd || !sameStart)
        scroll->setValue(scroll->maximum());
}

void TGameLogDlg::PlaceBesideTable(const QWidget* table)
{
    // This window's frame is not known before it is shown: it is taken to
    // be as wide as the table's.
    const QRect outer = table->frameGeometry(), inner = table->geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    const QRect place = PlaceBeside(table->screen()->availableGeometry(), outer, size().grownBy(frame));
    resize(place.size().shrunkBy(frame));
    // A top-level widget moves by its frame's corner.
    move(place.topLeft());
}

void TGameLogDlg::ShareKeys(const QList<QAction*>& keys)
{
    // An action's window shortcut works in every window it has been added
    // to; the text keeps its own keys for selecting and copying.
    addActions(keys);
}

QRect PlaceBeside(const QRect& available, const QRect& table, const QSize& size)
{
    // Narrower than this, the lines of the log would wrap into a column.
    constexpr int NarrowestBeside = 200;
    const QSize fit = size.boundedTo(available.size());
    const int right = available.right() - table.right();
    const int left = table.left() - available.left();
    const bool rightWider = right >= left;
    int width = fit.width();
    int x;
    if (right >= width) {
        x = table.right() + 1;
    } else if (left >= width) {
        x = table.left() - width;
    } else if (std::max(right, left) >= NarrowestBeside) {
        width = std::max(right, left);
        x = rightWider ? table.right() + 1 : available.left();
    } else {
        x = rightWider ? available.right() + 1 - width : available.left();
    }
    const int y = std::clamp(table.top(), available.top(), available.bottom() + 1 - fit.height());
    return {x, y, width, fit.height()};
}
