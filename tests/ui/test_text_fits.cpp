// No caption of any window is cut: every label, check box, radio button,
// push button, tab and grid header of every dialog is measured in the font
// it is drawn in against the room its control gives the text, and the text
// must neither leave its parents nor run under a neighbouring control. The
// dialogs are walked whole, so a control added later is measured too. The
// main window's labels, whose texts change during a game, are measured with
// the longest texts a game gives them.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <memory>
#include <optional>
#include <set>

#include "engine/untGame.h"
#include "base/untTexts.h"
#include "players/untTop.h"
#include "base/untOptions.h"
#include "settings/untOptionsFile.h"
#include "settings/untOptionsModel.h"
#include "ui/untAbout.h"
#include "ui/untCardImages.h"
#include "ui/untMain.h"
#include "ui/untOptionsDlg.h"
#include "ui/untRegistrDlg.h"
#include "ui/untTopDlg.h"
#include "ui/untTranslations.h"
#include "tests/ui/TableFixture.h"

namespace {

// The text a control shows, the rectangle (in the control's coordinates)
// it is drawn into, and the size it needs there.
struct TTextPlace {
    QString Text;
    QRect Room;
    QSize Needed;
    Qt::Alignment Alignment;
    QFont Font;
};

QString Where(const QWidget* widget)
{
    QStringList names;
    for (const QWidget* w = widget; w; w = w->parentWidget())
        names.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    return names.join(QLatin1Char('/'));
}

// A label draws its text into its contents less margin and indent, with
// the style's item text, so the font metrics of its font give the size.
TTextPlace LabelPlace(const QLabel* label)
{
    QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    const Qt::Alignment alignment = label->alignment();
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - label->margin();
    if (indent > 0) {
        if (alignment & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        if (alignment & Qt::AlignRight)
            room.setRight(room.right() - indent);
    }
    int flags = int(alignment);
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    if (label->buddy())
        flags |= Qt::TextShowMnemonic;
    const QSize needed = QFontMetrics(label->font()).boundingRect(room, flags, label->text()).size();
    return {label->text(), room, needed, alignment, label->font()};
}

// Check boxes and radio buttons draw their text beside the indicator, in
// the rectangle the style gives their contents.
TTextPlace IndicatorButtonPlace(const QAbstractButton* button, QStyle::SubElement contents)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QRect room = button->style()->subElementRect(contents, &option, button);
    const QSize needed = QFontMetrics(button->font()).size(Qt::TextShowMnemonic, button->text());
    return {button->text(), room, needed, Qt::AlignLeft | Qt::AlignVCenter, button->font()};
}

TTextPlace PushButtonPlace(const QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (button->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    if (button->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QSize needed = QFontMetrics(button->font()).size(Qt::TextShowMnemonic, button->text());
    return {button->text(), room, needed, Qt::AlignCenter, button->font()};
}

std::optional<TTextPlace> TextPlace(const QWidget* widget)
{
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return LabelPlace(label);
    if (auto* box = qobject_cast<const QCheckBox*>(widget))
        return IndicatorButtonPlace(box, QStyle::SE_CheckBoxContents);
    if (auto* radio = qobject_cast<const QRadioButton*>(widget))
        return IndicatorButtonPlace(radio, QStyle::SE_RadioButtonContents);
    if (auto* button = qobject_cast<const QPushButton*>(widget))
        return PushButtonPlace(button);
    return std::nullopt;
}

class TTextMeasure {
public:
    // Every fault found, one line each; a set, since a control seen on
    // several pages of a dialog is measured each time.
    std::set<std::string> Faults;
    // The controls whose texts were measured, so that a walk that found
    // nothing to measure does not pass for one that found no fault.
    std::set<const QWidget*> Measured;

    // The text of one control against its own room.
    void Measure(const QWidget* widget)
    {
        const std::optional<TTextPlace> place = TextPlace(widget);
        if (!place || place->Text.isEmpty())
            return;
        Measured.insert(widget);
        if (place->Needed.width() > place->Room.width() || place->Needed.height() > place->Room.height())
            Fault(widget, place->Text,
                  QStringLiteral("needs %1 x %2, has %3 x %4")
                      .arg(place->Needed.width())
                      .arg(place->Needed.height())
                      .arg(place->Room.width())
                      .arg(place->Room.height()));
    }

    // Every control shown in root: its own room, then the room around it.
    void MeasureTree(const QWidget* root)
    {
        for (const QWidget* widget : root->findChildren<QWidget*>()) {
            if (!widget->isVisible())
                continue;
            Measure(widget);
            MeasureSurroundings(widget, root);
            if (auto* tabs = qobject_cast<const QTabBar*>(widget))
                MeasureTabs(tabs);
            if (auto* header = qobject_cast<const QHeaderView*>(widget))
                MeasureHeader(header);
        }
    }

private:
    void Fault(const QWidget* widget, const QString& text, const QString& why)
    {
        Faults.insert(QStringLiteral("%1 \u00AB%2\u00BB %3").arg(Where(widget), text, why).toStdString());
    }

    // The part of the room the text takes must lie inside every parent up
    // to root and clear of every sibling shown beside it.
    void MeasureSurroundings(const QWidget* widget, const QWidget* root)
    {
        const std::optional<TTextPlace> place = TextPlace(widget);
        if (!place || place->Text.isEmpty())
            return;
        const QSize used = place->Needed.boundedTo(place->Room.size());
        QRect ink = QStyle::alignedRect(widget->layoutDirection(), place->Alignment, used, place->Room);
        // A line's height begins with the room for accents above the
        // capitals; a label may be placed with that room outside its parent.
        const QFontMetrics metrics(place->Font);
        ink.setTop(ink.top() + metrics.ascent() - metrics.capHeight());
        for (const QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
            const QRect inParent(widget->mapTo(parent, ink.topLeft()), ink.size());
            if (!parent->rect().contains(inParent)) {
                Fault(widget, place->Text, QStringLiteral("leaves %1").arg(Where(parent)));
                break;
            }
            if (parent == root)
                break;
        }
        const QRect inParent = ink.translated(widget->pos());
        for (const QObject* object : widget->parentWidget()->children()) {
            auto* sibling = qobject_cast<const QWidget*>(object);
            if (sibling && sibling != widget && sibling->isVisible() && !sibling->isWindow() &&
                sibling->geometry().intersects(inParent))
                Fault(widget, place->Text, QStringLiteral("runs under %1").arg(Where(sibling)));
        }
    }

    // All tabs are shown at once, each wide enough for its text.
    void MeasureTabs(const QTabBar* tabs)
    {
        const QFontMetrics metrics(tabs->font());
        for (int i = 0; i < tabs->count(); ++i) {
            const QRect tab = tabs->tabRect(i);
            const int needed = metrics.size(Qt::TextShowMnemonic, tabs->tabText(i)).width();
            if (needed > tab.width() || tab.right() >= tabs->width())
                Fault(tabs, tabs->tabText(i),
                      QStringLiteral("needs %1, tab %2..%3 of %4").arg(needed).arg(tab.left()).arg(tab.right()).arg(
                          tabs->width()));
        }
    }

    // A column's title fits between the header's margins.
    void MeasureHeader(const QHeaderView* header)
    {
        const QFontMetrics metrics(header->font());
        const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int section = 0; section < header->count(); ++section) {
            const QString text = header->model()->headerData(section, header->orientation()).toString();
            const int needed = metrics.horizontalAdvance(text) + margins;
            if (needed > header->sectionSize(section))
                Fault(header, text, QStringLiteral("needs %1, column has %2").arg(needed).arg(header->sectionSize(section)));
        }
    }
};

std::string Report(const std::set<std::string>& faults)
{
    std::string report;
    for (const std::string& fault : faults)
        report += fault + '\n';
    return report;
}

// In each language the program speaks: English words are often longer.
class TextFits : public TTableTest, public ::testing::WithParamInterface<const char*> {
protected:
    TTextMeasure measure;

    void SetUp() override
    {
        TTableTest::SetUp();
        Language = GetParam();
        CardGame.FollowOptions({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        ASSERT_EQ(SpokenLanguage(), QString::fromLatin1(GetParam()));
    }
    void TearDown() override
    {
        ForgetLanguage();
        TTableTest::TearDown();
    }
};

INSTANTIATE_TEST_SUITE_P(Languages, TextFits, ::testing::Values("ru", "en"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_P(TextFits, EveryPageOfTheOptionsDialog)
{
    TOptions dialog(table.get());
    dialog.show();
    for (int page = 0; page < dialog.Opts->count(); ++page) {
        dialog.Opts->setCurrentIndex(page);
        measure.MeasureTree(&dialog);
    }
    dialog.hide();
    EXPECT_GE(measure.Measured.size(), 26u) << "ten labels, eleven check boxes, two radio buttons, three buttons";
    EXPECT_TRUE(measure.Faults.empty()) << Report(measure.Faults);
}

TEST_P(TextFits, TheLoginDialog)
{
    TfrmRegistr dialog(table.get());
    dialog.show();
    measure.MeasureTree(&dialog);
    dialog.hide();
    EXPECT_GE(measure.Measured.size(), 4u) << "two labels, two buttons";
    EXPECT_TRUE(measure.Faults.empty()) << Report(measure.Faults);
}

TEST_P(TextFits, TheTopTenWithItsRegistrationButton)
{
    TfrmTop dialog(table.get());
    dialog.EnableRegistration();
    dialog.show();
    measure.MeasureTree(&dialog);
    dialog.hide();
    EXPECT_GE(measure.Measured.size(), 3u) << "three buttons";
    EXPECT_TRUE(measure.Faults.empty()) << Report(measure.Faults);
}

TEST_P(TextFits, TheAboutBox)
{
    TfrmAbout box(table.get(), &table->Pictures);
    box.show();
    box.Timer1->stop();
    ASSERT_FALSE(box.lblCopyright->text().isEmpty()) << "the labels are filled when the box is shown";
    measure.MeasureTree(&box);
    box.hide();
    EXPECT_GE(measure.Measured.size(), 7u) << "six labels and the button";
    EXPECT_TRUE(measure.Faults.empty()) << Report(measure.Faults);
}

// The texts a game writes into the main window's labels, at their longest:
// the names the computer players are born with, the longest trump name,
// a player with thousands of games, the longest status sentence.
TEST_P(TextFits, TheMainWindowsLabelsWithTheirLongestTexts)
{
    table->show();
    for (int suit = 0; suit < 4; ++suit) {
        table->ShowTrump(suit);
        measure.Measure(table->stKozyr1);
    }

    Seats[0] = {std::string(DefaultNames[0]), "", 1000, 9000, 10000};
    ShowTotals();
    measure.Measure(table->stItogo);

    // The longest verb in bold, as the acting seat's label shows it.
    for (int seat = 0; seat < 3; ++seat) {
        TSeatLabel label;
        label.Text = std::string(DefaultNames[seat]) + " " + Tr("SeatLabel", "подбрасывает");
        label.Bold = true;
        table->SetSeatLabel(seat, label);
        measure.Measure(seat == 0 ? table->stHuman : seat == 1 ? table->stAI1 : table->stAI2);
    }

    const std::string left(DefaultNames[1]), right(DefaultNames[2]);
    for (const std::string& status :
         {Arg(Tr("Status", "%1 решает: забирать карты со стола или в отбой"), {right}),
          Arg(Tr("Status", "%1 подкидывает игроку %2, еще можно %n карты.", nullptr, 4), {right, left})}) {
        table->SetStatusText(status);
        for (QLabel* panel : table->SB->findChildren<QLabel*>())
            measure.Measure(panel);
    }
    EXPECT_EQ(measure.Measured.size(), 6u) << "the trump, the totals, three seats and the status line";
    EXPECT_TRUE(measure.Faults.empty()) << Report(measure.Faults);
}

}  // namespace
