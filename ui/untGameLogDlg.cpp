#include "ui/untGameLogDlg.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/untTranslations.h"

TGameLogDlg::TGameLogDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("GameLogDlg"));
    setModal(false);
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
