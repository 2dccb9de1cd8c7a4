// A player's name is the user's text: every place of the window and its
// dialogs shows it as typed, never as markup, or a name such as
// "<img src=...>" would make the label load whatever file it names.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <functional>

#include "engine/untGame.h"
#include "rules/untMove.h"
#include "players/untTop.h"
#include "tests/ui/TableFixture.h"
#include "ui/untGameLogDlg.h"
#include "ui/untLastBoutDlg.h"
#include "ui/untMain.h"
#include "ui/untRegistrDlg.h"
#include "ui/untTopDlg.h"

namespace {

// A text as a widget shows it, and whether it is drawn letter for letter.
struct TShown {
    // The text read from the widget; the test only asks that the typed name appears somewhere in
    // it, because most places put the name inside a longer text.
    QString Text;
    // False unless the producer has worked out that the widget draws the text as plain text; Shown
    // decides this for labels, and Verbatim sets it for widgets that never interpret markup.
    bool Verbatim = false;
};

// A label counts as plain when its format is PlainText, or when it is AutoText and
// Qt::mightBeRichText finds no markup. Under AutoText, "<b>x</b>" looks like rich text, so such a
// label fails the check; it passes only once the label is set to PlainText.
TShown Shown(const QLabel* label)
{
    // RichText and MarkdownText match neither branch below, so they always count as not verbatim.
    const Qt::TextFormat format = label->textFormat();
    const bool plain = format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(label->text()));
    return {label->text(), plain};
}

// Item views, plain text views and combo boxes draw their text as it is.
TShown Verbatim(const QString& text)
{
    return {text, true};
}

// Builds a card value as suit * 9 + rank: C(1, 1) gives 10 and C(1, 6) gives 15.
constexpr TCard C(int suit, int rank)
{
    return static_cast<TCard>(suit * 9 + rank);
}

// Runs a modal dialog's showing, reading it once it is up and closing it.
void ReadOnceShown(std::function<QDialog*()> find, std::function<void(QDialog&)> read)
{
    // The timer has no context object, so it fires once control is back in an event loop. Here
    // that is the modal loop of the dialog the caller opens right after this call. qWaitFor keeps
    // processing events while it polls find, so a dialog that shows up a little later is still
    // found.
    QTimer::singleShot(0, [find, read] {
        QDialog* dialog = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (dialog = find()) != nullptr; }));
        // If no dialog appeared within qWaitFor's timeout, the failure is already recorded and
        // nothing is closed.
        if (!dialog)
            return;
        read(*dialog);
        // Rejecting ends the modal loop, so the caller's blocking show call returns and the test
        // goes on.
        dialog->reject();
    });
}

// The first visible QMessageBox among the top-level windows, or null while none is shown; a hidden
// box left over from an earlier showing is skipped.
QDialog* ShownMessageBox()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            return box;
    // Null keeps ReadOnceShown polling.
    return nullptr;
}

// Every place-reader puts the given name on the seats or into a dialog, then collects what the
// widgets display.
class NamesPlain : public TTableTest {
protected:
    // Gives all seats the same name, the human's seat included, so any label for any seat must
    // show it.
    void SeatEveryone(const std::string& name)
    {
        // Reference loop: it changes the shared Seats array itself, not copies.
        for (TGamerStat& seat : Seats)
            seat.Name = name;
    }
    // A bout of the game log: seat 1 leads to seat 2, who covers, and the
    // cards go to the discard pile.
    void LogABout()
    {
        // Fed in this order to produce one complete bout in GameLog: a lead and a cover, two
        // passes, then both cards discarded. The last-bout heading and the log text both derive
        // from it.
        for (const TMove& move :
             {TMove{1, TMoveKind::Lead, C(1, 1)}, TMove{2, TMoveKind::Cover, C(1, 6)},
              TMove{1, TMoveKind::Pass, NoCard}, TMove{0, TMoveKind::Pass, NoCard},
              TMove{2, TMoveKind::Discard, C(1, 1)}, TMove{2, TMoveKind::Discard, C(1, 6)}})
            table->GameLog.Feed(move);
    }
};

// Runs each place with each markup name and checks every text read is drawn verbatim and still
// contains the name.
TEST_F(NamesPlain, EveryPlaceShowsANameAsTyped)
{
    using TPlace = std::function<std::vector<TShown>(const std::string&)>;
    // Sets the shared attacker, leader and defender and puts the game into gsAttack, so the seat
    // labels and the status line are showing names from seats 1 and 2.
    const auto bout = [](int attacker, int defender) {
        Attacker = Leader = attacker;
        Defender = defender;
        CardGame.SetState(gsAttack);
    };
    const std::vector<std::pair<const char*, TPlace>> places{
        {"the seat labels",
         [this, &bout](const std::string& name) {
             SeatEveryone(name);
             bout(1, 2);
             return std::vector{Shown(table->stHuman), Shown(table->stAI1), Shown(table->stAI2)};
         }},
        {"the status line",
         [this, &bout](const std::string& name) {
             SeatEveryone(name);
             bout(1, 2);
             std::vector<TShown> shown;
             // Only panels with text count; an empty panel shows no name and would fail the
             // contains check.
             for (const QLabel* panel : table->SB->findChildren<QLabel*>())
                 if (!panel->text().isEmpty())
                     shown.push_back(Shown(panel));
             // May be empty if no panel has text; the assertion in the loop below then fails the
             // case.
             return shown;
         }},
        {"the totals",
         [this](const std::string& name) {
             table->SetTotalsText(name);
             return std::vector{Shown(table->stItogo)};
         }},
        {"a message box",
         [this](const std::string& name) {
             std::vector<TShown> shown;
             // The reader is armed before ShowMessageBox because that call blocks in the box's
             // modal loop until the reader rejects the box.
             ReadOnceShown(ShownMessageBox, [&shown](QDialog& box) {
                 // The label inside the message box is looked up by this object name.
                 const QLabel* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                 // On failure, ASSERT leaves only the reader lambda; the box is still rejected by
                 // ReadOnceShown.
                 ASSERT_NE(text, nullptr);
                 shown.push_back(Shown(text));
             });
             // The name is embedded in a longer sentence, which is why the check below uses
             // contains rather than equality.
             ShowMessageBox(table.get(), "Игрок " + name + " не обнаружен в списке.", "Внимание",
                            TMsgIcon::Warning, TMsgButtons::Ok);
             return shown;
         }},
        {"the top ten",
         [this](const std::string& name) {
             // Records are reset first, so the grid is filled from the freshly named seats and not
             // from rows left by earlier cases.
             ResetRecords();
             SeatEveryone(name);
             TfrmTop top(table.get());
             top.FillTopGrid();
             std::vector<TShown> shown;
             // Rows whose first cell is empty are skipped.
             for (int row = 0; row < top.sgTop->rowCount(); ++row)
                 if (!top.sgTop->item(row, 0)->text().isEmpty())
                     shown.push_back(Verbatim(top.sgTop->item(row, 0)->text()));
             return shown;
         }},
        {"the game log",
         [this](const std::string& name) {
             SeatEveryone(name);
             LogABout();
             // Follow fills the log view from the bout logged just above.
             TGameLogDlg log(table.get());
             log.Follow(table->GameLog);
             // The plain text of the whole log view is one entry, so the name only has to appear
             // somewhere in it.
             return std::vector{Verbatim(log.Text->toPlainText())};
         }},
        {"the last bout",
         [this](const std::string& name) {
             SeatEveryone(name);
             LogABout();
             // The dialog is built from the game log and the card faces; its Heading label names
             // the players of the last bout.
             TLastBoutDlg last(table.get(), table->GameLog, table->Pictures.Faces);
             return std::vector{Shown(last.Heading)};
         }},
        {"the login",
         [this](const std::string& name) {
             TfrmRegistr login(table.get());
             std::vector<TShown> shown;
             // The finder reports the dialog only once it is visible. The reader takes both the
             // editable combo's current text and its first item, because each of them shows the
             // name.
             ReadOnceShown([&login]() -> QDialog* { return login.isVisible() ? &login : nullptr; },
                           [&login, &shown](QDialog&) {
                               shown.push_back(Verbatim(login.cbName->currentText()));
                               shown.push_back(Verbatim(login.cbName->itemText(0)));
                           });
             // ShowModal blocks until the reader rejects the dialog; the name is the only entry in
             // the list and is also the one shown.
             login.ShowModal({{name}, name, true});
             return shown;
         }},
    };
    // Each name is markup that a rich-text label would render or act on; the last one would make
    // such a label try to load an image file.
    const char* const names[] = {"<b>x</b>", "<s>y</s>", "<font color=yellow size=7>z</font>",
                                 "<img src=nonexistent.png>"};
    // Places run in the outer loop, so every name is tried against one place before moving to the
    // next.
    for (const auto& [place, show] : places) {
        for (const char* name : names) {
            SCOPED_TRACE(std::string(place) + ": " + name);
            // The log is cleared before each run, so bouts logged for earlier names do not pile up
            // in the log view.
            table->GameLog.Clear();
            const std::vector<TShown> shown = show(name);
            // Stops a place that read nothing from passing with no checks at all.
            ASSERT_FALSE(shown.empty());
            for (const TShown& s : shown) {
                EXPECT_TRUE(s.Verbatim) << s.Text.toStdString();
                EXPECT_TRUE(s.Text.contains(QString::fromUtf8(name))) << s.Text.toStdString();
            }
        }
    }
}

}  // namespace
