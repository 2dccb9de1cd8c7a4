// The options dialog: its controls and their limits, the round trips of OK,
// Apply and Cancel through the settings, the rule-change question of Apply
// during a game, the enabled states, the radio pair and the colour panels.
// The dialog's modal loop runs for real; a script of steps, one per showing,
// presses its buttons from inside the loop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <climits>
#include <deque>
#include <map>
#include <tuple>

#include "engine/untGame.h"
#include "engine/untProgramState.h"
#include "players/untTop.h"
#include "base/untOptions.h"
#include "settings/untOptionsFile.h"
#include "settings/untOptionsModel.h"
#include "ui/untMain.h"
#include "ui/untOptionsDlg.h"

namespace {

// Runs the next step of a script whenever an options dialog is shown. A
// showing without a step left is a fault of the test; it is cancelled so
// that the loop ends instead of waiting for a user.
class TShowScript : public QObject {
public:
    // Steps are taken from the front, one for each Show event of an options dialog.
    std::deque<std::function<void(TOptions&)>> Steps;
    // Counts every Show event of a TOptions, whether or not a step was left for it; tests reset it
    // by hand between cases.
    int Showings = 0;

protected:
    // Installed on the application, so it sees every object's events. Returning false lets each
    // event, the Show included, go on as usual.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // qobject_cast returns null for anything that is not a TOptions, so only options dialogs
        // are counted.
        auto* dialog = qobject_cast<TOptions*>(watched);
        if (dialog && event->type() == QEvent::Show) {
            ++Showings;
            // The fallback step records a failure and cancels, which ends the modal loop instead
            // of leaving the test waiting on a user.
            std::function<void(TOptions&)> step = [](TOptions& d) {
                ADD_FAILURE() << "the dialog was shown once more than the script expected";
                d.Cancel->click();
            };
            if (!Steps.empty()) {
                step = std::move(Steps.front());
                Steps.pop_front();
            }
            // The step is deferred to the event loop, so it runs after the show has finished,
            // inside the dialog's own modal loop. With the dialog as context, the timer is dropped
            // if the dialog is destroyed first.
            QTimer::singleShot(0, dialog, [dialog, step] { step(*dialog); });
        }
        return false;
    }
};

// Every setting the dialog edits, for comparing all of them at once.
auto Settings()
{
    // A tuple of the shared settings, so EXPECT_EQ compares them all at once and prints every
    // value on a mismatch. The order is the one OkAppliesEveryControl spells out.
    return std::make_tuple(mGamerCard, ZaRazStart, HintBySelecting, AskBreakGame, Seats[1].Name, Seats[2].Name,
                           int(SortMode), Table, Ramka, TopOnStart, AnimateMoving, FrameTime, MoveVelocity,
                           AnimatePerevorot, mIntTrans, AnimateSelecting, SoundEnabled, AutoOnFly, MouseStopDelay,
                           AutoOnSelfFly, ComputerPause);
}

// What every control of the dialog shows, colour panels included.
std::map<QString, QString> ControlStates(const TOptions& d)
{
    // Keyed by control name. Spin boxes are recorded by their displayed text, buttons by "checked"
    // or "unchecked", and colour panels by the name of their background colour, so any visible
    // difference shows up in a comparison.
    std::map<QString, QString> states;
    for (const TOptionControl& control : OptionControls) {
        const QString name = QString::fromUtf8(control.Name.data(), qsizetype(control.Name.size()));
        switch (control.Kind) {
        case TControlKind::Spin:
            states[name] = d.findChild<QSpinBox*>(name)->text();
            break;
        case TControlKind::Check:
        case TControlKind::Radio:
            states[name] = d.findChild<QAbstractButton*>(name)->isChecked() ? "checked" : "unchecked";
            break;
        case TControlKind::Text:
            states[name] = d.findChild<QLineEdit*>(name)->text();
            break;
        case TControlKind::Choice:
            states[name] = d.findChild<QComboBox*>(name)->currentText();
            break;
        case TControlKind::Colour: {
            // Only cdTable maps to the table panel; any other colour control maps to the frame
            // panel.
            const QFrame* panel = control.Name == "cdTable" ? d.pnlColorTable : d.pnlColorRamka;
            states[name] = panel->palette().color(QPalette::Window).name();
            break;
        }
        }
    }
    return states;
}

// Answered by the chooser in ChangeEverything; OkAppliesEveryControl expects them back as
// RGBColor(10, 120, 30) and RGBColor(200, 40, 5).
const QColor NewTableColour(10, 120, 30);
const QColor NewFrameColour(200, 40, 5);

class OptionsDialog : public ::testing::Test {
protected:
    // The dialog is created with the window as its Qt parent, so resetting table in TearDown
    // destroys the dialog along with it.
    std::unique_ptr<TCardTable> table;
    // Not owned here: the pointer belongs to the window's child tree.
    TOptions* dialog = nullptr;
    TShowScript script;
    // Answers of the colour chooser, in order; an invalid colour is a cancel.
    std::deque<QColor> chooserAnswers;
    std::vector<QColor> chooserOpenedWith;
    // The message boxes asked, and whether the dialog was visible meanwhile.
    std::vector<std::string> captions;
    std::vector<bool> dialogVisibleDuringQuestion;
    // Returned for every question the message box hook is asked; cases set it before showing the
    // dialog.
    TModalResult answer = TModalResult::No;
    // The errors the dialog showed over itself.
    std::vector<std::string> errors;

    // The order matters. Program state is reset and the animations, sound and top ten are turned
    // off before the window exists. The window is shown, the values are set to defaults, and the
    // game follows the applied options before the dialog is built from them.
    void SetUp() override
    {
        ResetProgramState();
        AnimateMoving = false;
        AnimatePerevorot = false;
        SoundEnabled = false;
        TopOnStart = false;  // no top ten before the window: nobody would close it
        table = std::make_unique<TCardTable>();
        ASSERT_TRUE(table->FormShow());
        // Whatever settings file this machine has, start from the defaults.
        OptionValues = TOptionValues();
        // The game is made to follow the options just set to their defaults, so the game's rules
        // start from those defaults too.
        CardGame.FollowOptions(ApplyOptions());
        // Stands in for every message box of the window: it logs the caption and whether the
        // dialog was on screen, then answers with the fixture's answer.
        table->MessageBoxHook = [this](const std::string&, const std::string& caption, TMsgIcon, TMsgButtons) {
            captions.push_back(caption);
            dialogVisibleDuringQuestion.push_back(dialog && dialog->isVisible());
            return answer;
        };
        // Built once per test and reused by every showing, which is why state such as the current
        // page can carry over between showings.
        dialog = new TOptions(table.get());
        // With no answers left, the chooser returns an invalid QColor, which the dialog takes as a
        // cancelled chooser.
        dialog->ChooseColor = [this](const QColor& current, QWidget*) {
            chooserOpenedWith.push_back(current);
            QColor chosen;
            if (!chooserAnswers.empty()) {
                chosen = chooserAnswers.front();
                chooserAnswers.pop_front();
            }
            return chosen;
        };
        dialog->ShowError = [this](const std::string& text) { errors.push_back(text); };
        // Installed last, so only showings started by the tests are scripted.
        qApp->installEventFilter(&script);
    }
    void TearDown() override
    {
        // The filter is removed first, then the window is destroyed together with its dialog, and
        // the shared program state is reset so the next test starts clean.
        qApp->removeEventFilter(&script);
        table.reset();
        ResetProgramState();
    }

    // Replaces any steps left over, then blocks in ShowOptions until the dialog's modal loop ends.
    // A step left unused means the dialog closed early, and the dialog must be hidden at the end.
    void Show(std::initializer_list<std::function<void(TOptions&)>> steps)
    {
        script.Steps.assign(steps.begin(), steps.end());
        dialog->ShowOptions();
        EXPECT_TRUE(script.Steps.empty()) << "the dialog closed before the script's end";
        EXPECT_FALSE(dialog->isVisible());
    }

    // Every control away from its default, both colours through the panels.
    void ChangeEverything(TOptions& d)
    {
        // Each value differs from its default; OkAppliesEveryControl lists what each one becomes.
        d.semGamerCard->setValue(9);
        d.seZaRazStart->setValue(2);
        d.cbHintBySelecting->click();
        d.cbAskBreakGame->click();
        d.edAI1Name->setText("Левый");
        d.edAI2Name->setText("Правый");
        d.rbByMast->click();
        d.cbOtdelKozir->click();
        // Answers are taken in click order: the table panel is clicked first and gets the first
        // colour, the frame panel gets the second.
        chooserAnswers = {NewTableColour, NewFrameColour};
        QTest::mouseClick(d.pnlColorTable, Qt::LeftButton);
        QTest::mouseClick(d.pnlColorRamka, Qt::LeftButton);
        d.cbTopOnStart->click();
        d.cbAnimateMoving->click();
        // A value of 10 here comes out as a FrameTime of 100.
        d.seCadrSec->setValue(10);
        d.seMoveVelocity->setValue(850);
        d.cbAnimatePerevorot->click();
        d.semIntTrans->setValue(20);
        d.cbAnimateSelecting->click();
        d.cbSoundEnabled->click();
        d.cbAutoOnSelfFly->click();  // before its box disables it
        d.cbAutoOnFly->click();
        d.seMouseStopDelay->setValue(5);
        // Looked up by object name rather than through a member.
        d.findChild<QSpinBox*>("seComputerPause")->setValue(800);
    }
};

// --- the window and its controls ---

TEST_F(OptionsDialog, WindowPagesAndButtons)
{
    EXPECT_EQ(dialog->windowTitle(), "Параметры игры");
    // Minimum and maximum sizes are equal, so the dialog keeps this fixed size and cannot be
    // resized.
    EXPECT_EQ(dialog->size(), QSize(422, 216));
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_TRUE(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMinimizeButtonHint);

    // The tab order and titles the control must have; the first page is also the current one on
    // creation.
    const std::vector<std::pair<QWidget*, QString>> pages{
        {dialog->tsGame, "Игра"}, {dialog->tsView, "Вид"}, {dialog->tsAnimate, "Анимация"}, {dialog->tsAdv, "Дополнительно"}};
    ASSERT_EQ(dialog->Opts->count(), int(pages.size()));
    for (int i = 0; i < int(pages.size()); ++i) {
        EXPECT_EQ(dialog->Opts->widget(i), pages[i].first) << i;
        EXPECT_EQ(dialog->Opts->tabText(i), pages[i].second) << i;
    }
    EXPECT_EQ(dialog->Opts->currentWidget(), dialog->tsGame);

    struct Button {
        QPushButton* Widget;
        QString Text;
        QRect Place;
    };
    // Fixed places in a row 80 pixels apart, each button 75 × 27.
    for (const Button& b : {Button{dialog->OK, "OK", {181, 182, 75, 27}},
                            Button{dialog->Cancel, "Отменить", {261, 182, 75, 27}},
                            Button{dialog->Apply, "Применить", {341, 182, 75, 27}}}) {
        EXPECT_EQ(b.Widget->text(), b.Text);
        EXPECT_EQ(b.Widget->geometry(), b.Place) << b.Text.toStdString();
        EXPECT_FALSE(b.Widget->toolTip().isEmpty()) << b.Text.toStdString();
    }
    // OK is the only default button, so Enter pressed in a field presses OK.
    EXPECT_TRUE(dialog->OK->isDefault());
    EXPECT_FALSE(dialog->Cancel->isDefault());
    EXPECT_FALSE(dialog->Apply->isDefault());
    // The pages come first: what precedes OK in the chain is the tab control
    // or one of the widgets on its pages.
    QWidget* beforeOk = dialog->OK->previousInFocusChain();
    // The exact widget before OK depends on which page controls take focus, so only its place
    // under the tab control is checked.
    EXPECT_TRUE(beforeOk == dialog->Opts || dialog->Opts->isAncestorOf(beforeOk));
    EXPECT_EQ(dialog->OK->nextInFocusChain(), dialog->Cancel);
    EXPECT_EQ(dialog->Cancel->nextInFocusChain(), dialog->Apply);
}

TEST_F(OptionsDialog, EveryControlIsThereWithItsLimitsAndHint)
{
    for (const TOptionControl& control : OptionControls) {
        const QString name = QString::fromUtf8(control.Name.data(), qsizetype(control.Name.size()));
        SCOPED_TRACE(name.toStdString());
        QWidget* widget = nullptr;
        switch (control.Kind) {
        case TControlKind::Spin: {
            auto* spin = dialog->findChild<QSpinBox*>(name);
            ASSERT_NE(spin, nullptr);
            const bool limited = control.MinValue != control.MaxValue;
            // A control whose minimum equals its maximum counts as unlimited, and its spin box
            // must span the whole int range.
            EXPECT_EQ(spin->minimum(), limited ? control.MinValue : INT_MIN);
            EXPECT_EQ(spin->maximum(), limited ? control.MaxValue : INT_MAX);
            // seMoveVelocity steps by 50 whatever step the control table gives it.
            EXPECT_EQ(spin->singleStep(), name == "seMoveVelocity" ? 50 : control.Step);
            widget = spin;
            break;
        }
        case TControlKind::Check:
            widget = dialog->findChild<QCheckBox*>(name);
            break;
        case TControlKind::Radio: {
            auto* radio = dialog->findChild<QRadioButton*>(name);
            ASSERT_NE(radio, nullptr);
            EXPECT_FALSE(radio->autoExclusive());
            widget = radio;
            break;
        }
        case TControlKind::Text:
            widget = dialog->findChild<QLineEdit*>(name);
            break;
        case TControlKind::Choice: {
            auto* choice = dialog->findChild<QComboBox*>(name);
            ASSERT_NE(choice, nullptr);
            // One item for each value in the range: a range of 0 to 1 needs 2 items.
            EXPECT_EQ(choice->count(), control.MaxValue - control.MinValue + 1) << "an item for each value";
            widget = choice;
            break;
        }
        case TControlKind::Colour:
            continue;  // choosers have no place in the window; their panels are tested below
        }
        ASSERT_NE(widget, nullptr);
        EXPECT_FALSE(widget->toolTip().isEmpty());
        // The control sits on the page the settings file files it under.
        const QString page = QString::fromUtf8(control.Page.data(), qsizetype(control.Page.size()));
        // The page is looked up by the name the control table gives, and it must contain the
        // control.
        EXPECT_TRUE(dialog->findChild<QWidget*>(page)->isAncestorOf(widget));
        // Every control except the text fields shows the pointing-hand cursor.
        if (control.Kind != TControlKind::Text) {
            EXPECT_EQ(widget->cursor().shape(), Qt::PointingHandCursor);
        }
    }
    for (QFrame* panel : {dialog->pnlColorTable, dialog->pnlColorRamka}) {
        EXPECT_TRUE(dialog->tsView->isAncestorOf(panel));
        EXPECT_EQ(panel->cursor().shape(), Qt::PointingHandCursor);
    }
}

TEST_F(OptionsDialog, Accelerators)
{
    const std::vector<std::pair<QAbstractButton*, QString>> cases{
        {dialog->cbHintBySelecting, "&Подсказывать возможный ход"},
        {dialog->rbByMast, "По &масти"},
        {dialog->rbByDost, "По &достоинству"},
        {dialog->cbOtdelKozir, "&Козыри - отдельно"},
    };
    for (const auto& [button, text] : cases)
        EXPECT_EQ(button->text(), text);
}

TEST_F(OptionsDialog, FormShowCentresOverTheMainWindow)
{
    // Example: the window is 641 × 503 and the dialog is 422 × 216. With integer halves, the
    // dialog lands at frame left + 320 - 211 and frame top + 251 - 108, that is, left + 109 and
    // top + 143.
    table->move(137, 61);
    table->resize(641, 503);
    dialog->FormShow();
    // The frame geometry supplies the top-left corner, while the plain width and height supply the
    // halves.
    const QRect owner = table->frameGeometry();
    EXPECT_EQ(dialog->pos(),
              QPoint(owner.left() + table->width() / 2 - 422 / 2, owner.top() + table->height() / 2 - 216 / 2));
}

// --- OK, Cancel and Apply ---

TEST_F(OptionsDialog, OkAppliesEveryControl)
{
    // A single step: OK applies everything and closes the dialog, so only one showing happens.
    Show({[this](TOptions& d) {
        ChangeEverything(d);
        d.OK->click();
    }});

    // The 100 is FrameTime from the field's 10: the expected values here and elsewhere match 1000
    // divided by the field, rounded down (7 gives 142, 20 gives 50). The 1 is the sort mode after
    // clicking rbByMast.
    EXPECT_EQ(Settings(),
              std::make_tuple(9, 2, false, false, std::string("Левый"), std::string("Правый"), 1,
                              RGBColor(10, 120, 30), RGBColor(200, 40, 5), false, false, 100, 850, false, 20, false,
                              false, false, 5, true, 800));
    // The choosers opened on the colours the settings had.
    ASSERT_EQ(chooserOpenedWith.size(), 2u);
    // The choosers open on the default table and frame colours that SetUp loaded.
    EXPECT_EQ(chooserOpenedWith[0], ToQColor(128));
    EXPECT_EQ(chooserOpenedWith[1], ToQColor(0xFF00FF));
    // No game runs, so OK asks no question.
    EXPECT_TRUE(captions.empty());
}

TEST_F(OptionsDialog, EveryWayOfCancellingPutsEverythingBack)
{
    // Each way of closing without applying runs as a separate case against the same dialog.
    const std::vector<std::pair<const char*, std::function<void(TOptions&)>>> ways{
        {"Cancel button", [](TOptions& d) { d.Cancel->click(); }},
        {"Esc", [](TOptions& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close box", [](TOptions& d) { d.close(); }},
    };
    for (const auto& [way, close] : ways) {
        SCOPED_TRACE(way);
        // Snapshots of the settings, the values and the controls, taken before the values are made
        // to drift below.
        const auto settings = Settings();
        const TOptionValues values = OptionValues;
        // Loads the controls first, so the snapshot shows what a fresh showing would display.
        dialog->LoadControls();
        const auto controls = ControlStates(*dialog);
        // Values that drifted from the settings go back to them as well.
        OptionValues.semGamerCard.SetValue(11);
        OptionValues.cdRamka = 0x123456;

        // close is copied into the lambda, since the step runs later inside ShowOptions.
        Show({[this, close = close](TOptions& d) {
            ChangeEverything(d);
            // A freshly built dialog shows the defaults, so this confirms that ChangeEverything
            // really changed what is displayed.
            ASSERT_NE(ControlStates(d), ControlStates(TOptions()));  // the change is visible
            close(d);
        }});

        // After cancelling, both the drifted values (11 cards, frame colour 0x123456) and every
        // change made in the window are back to the snapshots.
        EXPECT_EQ(Settings(), settings);
        EXPECT_TRUE(OptionValues == values);
        EXPECT_EQ(ControlStates(*dialog), controls);
        // The dialog's colour copies match the settings again, not the colours chosen on the
        // panels.
        EXPECT_EQ(dialog->cdTable, Table);
        EXPECT_EQ(dialog->cdRamka, Ramka);
    }
}

TEST_F(OptionsDialog, EnterInAFieldPressesOk)
{
    struct Case {
        const char* Field;
        QString Typed;
        // Tells whether pressing Enter applied the typed text.
        std::function<bool()> Applied;
    };
    const std::vector<Case> cases{
        {"edAI1Name", "Vasya", [] { return Seats[1].Name == "Vasya"; }},
        {"seCadrSec", "7", [] { return FrameTime == 142; }},
        {"seMouseStopDelay", "4", [] { return MouseStopDelay == 4; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Field);
        // Each case must start from a state where its check is false, or it would pass without any
        // change being made.
        ASSERT_FALSE(c.Applied());
        Show({[&c](TOptions& d) {
            QWidget* field = d.findChild<QWidget*>(c.Field);
            // The current text is selected so the typed characters replace it rather than being
            // added to it.
            if (auto* spin = qobject_cast<QSpinBox*>(field))
                spin->selectAll();
            else
                static_cast<QLineEdit*>(field)->selectAll();
            QTest::keyClicks(field, c.Typed);
            // The key goes to the field itself; the dialog's default button, OK, takes the Return.
            QTest::keyClick(field, Qt::Key_Return);
        }});
        EXPECT_TRUE(c.Applied());
    }
}

// A button that has the focus presses itself on Enter, as every button of a
// dialog does; once the focus has moved on to a field, Enter is OK's again.
TEST_F(OptionsDialog, EnterOnAFocusedButtonPressesThatButton)
{
    // Uses TabFocusReason, the reason used when a user tabs to the widget; the assertion confirms
    // the widget really holds the focus.
    const auto focus = [](QWidget* widget) {
        widget->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(widget->hasFocus()) << widget->objectName().toStdString();
    };
    // The key goes to whichever widget has the focus, as it would for a real keypress.
    const auto enter = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
    struct Case {
        const char* Name;
        std::function<void(TOptions&)> Press;
        int Showings;
        bool Applied;
    };
    // Return and Enter on Cancel both cancel. Apply applies and reopens the dialog, hence 2
    // showings. Once the focus has moved to a field, Return is OK's again.
    const std::vector<Case> cases{
        {"Return on Cancel", [&](TOptions& d) { focus(d.Cancel); enter(Qt::Key_Return); }, 1, false},
        {"Enter on Cancel", [&](TOptions& d) { focus(d.Cancel); enter(Qt::Key_Enter); }, 1, false},
        {"Return on Apply", [&](TOptions& d) { focus(d.Apply); enter(Qt::Key_Return); }, 2, true},
        {"Return on OK", [&](TOptions& d) { focus(d.OK); enter(Qt::Key_Return); }, 1, true},
        {"Return in a field after Cancel had the focus",
         [&](TOptions& d) {
             focus(d.Cancel);
             focus(d.edAI2Name);
             enter(Qt::Key_Return);
         },
         1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetRecords();
        OptionValues = TOptionValues();
        script.Showings = 0;
        // The window is activated and waited for first, because focus and key clicks only work in
        // the active window.
        script.Steps = {[&c](TOptions& d) {
            d.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            d.edAI1Name->setText("Vasya");
            c.Press(d);
            // Enter that pressed nothing would leave the dialog waiting.
            if (d.isVisible())
                d.Cancel->click();
        }};
        // The Apply case reopens the dialog, so a second step is needed to close it.
        if (c.Showings == 2)
            script.Steps.push_back([](TOptions& d) { d.Cancel->click(); });
        dialog->ShowOptions();
        EXPECT_EQ(script.Showings, c.Showings);
        // If the name was not applied, the left seat keeps its default name.
        EXPECT_EQ(Seats[1].Name, c.Applied ? "Vasya" : DefaultNames[1]);
    }
}

TEST_F(OptionsDialog, ApplyAppliesAndReopensOnTheSamePage)
{
    Table = 5;  // behind the dialog's back: an Apply without changes still applies
    // Captured inside the steps, because the dialog's state must be read while it is showing.
    QWidget* pageOnReopen = nullptr;
    int frameTimeOnReopen = 0;
    TColor tableOnReopen = 0;
    // Three showings: Apply on the animation page, then a frame-rate change and Apply again, then
    // OK.
    Show({[](TOptions& d) {
              d.Opts->setCurrentWidget(d.tsAnimate);
              d.Apply->click();
          },
          [&](TOptions& d) {
              pageOnReopen = d.Opts->currentWidget();
              // The Table of 5 set behind the dialog's back is overwritten by the 128 the panel
              // held, which proves that an Apply without changes still applies.
              tableOnReopen = Table;
              d.seCadrSec->setValue(10);
              d.Apply->click();
          },
          [&](TOptions& d) {
              frameTimeOnReopen = FrameTime;
              EXPECT_EQ(d.seCadrSec->value(), 10);
              d.OK->click();
          }});
    EXPECT_EQ(script.Showings, 3);
    EXPECT_EQ(pageOnReopen, dialog->tsAnimate);
    EXPECT_EQ(tableOnReopen, 128u);
    // 10 in the field gives a FrameTime of 1000 / 10.
    EXPECT_EQ(frameTimeOnReopen, 100);
    EXPECT_TRUE(captions.empty());  // no game runs: no question
}

TEST_F(OptionsDialog, ApplyDuringAGameAsksAboutTheRuleChange)
{
    struct Case {
        const char* Name;
        std::function<void(TOptions&)> Change;
        TModalResult Answer;
        bool Asked;
        bool NewGame;
    };
    // Changing the cards dealt or the first deal during a game asks about the rules. Only Yes
    // aborts the game and requests a new one; changing the frame rate asks nothing.
    const std::vector<Case> cases{
        {"more cards, Yes", [](TOptions& d) { d.semGamerCard->setValue(8); }, TModalResult::Yes, true, true},
        {"fewer cards, No", [](TOptions& d) { d.semGamerCard->setValue(4); }, TModalResult::No, true, false},
        {"first deal, Cancel", [](TOptions& d) { d.seZaRazStart->setValue(1); }, TModalResult::Cancel, true, false},
        {"no rule changed", [](TOptions& d) { d.seCadrSec->setValue(5); }, TModalResult::Yes, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh game and cleared logs for each case; GameRunning makes Apply treat a game as
        // running.
        CardGame = TDurak();
        table->NewGameRequested = false;
        captions.clear();
        dialogVisibleDuringQuestion.clear();
        answer = c.Answer;
        GameRunning = true;
        Show({[&c](TOptions& d) {
                  c.Change(d);
                  d.Apply->click();
              },
              [](TOptions& d) { d.OK->click(); }});
        // Cleared right after showing, so the next case and the rest of the test see no game. The
        // two results are taken before the request flag is reset.
        GameRunning = false;
        const bool aborted = CardGame.Aborted;
        const bool requested = table->NewGameRequested;
        table->NewGameRequested = false;

        if (c.Asked) {
            ASSERT_EQ(captions, std::vector<std::string>{"Изменение правил игры"});
            // The dialog is hidden while the question is up.
            EXPECT_EQ(dialogVisibleDuringQuestion, std::vector<bool>{false});
        } else {
            EXPECT_TRUE(captions.empty());
        }
        EXPECT_EQ(aborted, c.NewGame);
        EXPECT_EQ(requested, c.NewGame);
        // Whatever the answer, the new rules are the settings now.
        EXPECT_EQ(mGamerCard, OptionValues.semGamerCard.Value());
        EXPECT_EQ(ZaRazStart, OptionValues.seZaRazStart.Value());
    }
}

// A computer player may not take a name somebody bears: OK, Apply and Enter
// are refused with the reason, and the window stays open on the name
// refused, with everything typed in it. No record changes meanwhile.
TEST_F(OptionsDialog, ATakenNameKeepsTheWindowOpenAndEveryRecord)
{
    // Turns a pointer to a button member into a step that clicks that button on the dialog shown.
    const auto press = [](QPushButton* TOptions::*button) {
        return [button](TOptions& d) { (d.*button)->click(); };
    };
    struct Case {
        const char* Name;
        std::string Left, Right;
        std::function<void(TOptions&)> Press;
        int RefusedSeat;
        std::string Taken;
    };
    const std::vector<Case> cases{
        {"the two swapped, OK", "Батхед", "Бивис", press(&TOptions::OK), 1, "Батхед"},
        {"a registered player's name, Apply", "Бивис", "Анна", press(&TOptions::Apply), 2, "Анна"},
        {"the seated human's name, Enter in the field", "Игрок", "Батхед",
         [](TOptions& d) { QTest::keyClick(d.edAI2Name, Qt::Key_Return); }, 1, "Игрок"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetRecords();
        // A registered player in the first row of the top ten and a human in seat 0, each with a
        // password, so the computer seats have names they must not take.
        TopRow(1) = {"Анна", "пароль-анны", 5, 1, 6};
        Seats[0] = {"Игрок", "секрет", 3, 0, 3};
        // Snapshots of the records, the seats and the settings, which must all come through the
        // refusal unchanged.
        const auto rows = TopList;
        const auto seats = Seats;
        const auto settings = Settings();
        errors.clear();
        Show({[&c, this](TOptions& d) {
            d.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            // The step starts on another page and changes the sound box, so the test can show that
            // the refusal goes back to the game page and keeps unrelated changes.
            d.Opts->setCurrentWidget(d.tsAdv);
            d.cbSoundEnabled->click();
            d.edAI1Name->setText(QString::fromStdString(c.Left));
            d.edAI2Name->setText(QString::fromStdString(c.Right));
            c.Press(d);

            EXPECT_TRUE(d.isVisible());
            ASSERT_EQ(errors.size(), 1u);
            // The error must quote the refused name between guillemets.
            EXPECT_NE(errors[0].find("«" + c.Taken + "»"), std::string::npos) << errors[0];
            QLineEdit* refused = c.RefusedSeat == 1 ? d.edAI1Name : d.edAI2Name;
            EXPECT_EQ(d.Opts->currentWidget(), d.tsGame);
            EXPECT_TRUE(refused->hasFocus());
            EXPECT_EQ(d.edAI1Name->text().toStdString(), c.Left);
            EXPECT_EQ(d.edAI2Name->text().toStdString(), c.Right);
            EXPECT_EQ(d.cbSoundEnabled->isChecked(), !SoundEnabled) << "the other changes stay";
            d.Cancel->click();
        }});
        EXPECT_EQ(script.Showings, 1) << "refused, the window never closed";
        EXPECT_EQ(TopList, rows);
        EXPECT_EQ(Seats, seats);
        EXPECT_EQ(Settings(), settings);
        // Reset by hand, because this counter carries over between cases.
        script.Showings = 0;
    }
}

// The dialog stays on top of the main window, so its error box stands over
// the dialog itself, where it cannot be hidden.
TEST_F(OptionsDialog, TheErrorBoxStandsOverTheDialog)
{
    TOptions options(table.get());
    QWidget* parent = nullptr;
    QString caption, text;
    // The timer has the dialog as its context and fires inside ShowError's modal box. If something
    // other than a message box is modal, it is closed so that ShowError can return.
    QTimer::singleShot(0, &options, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            ADD_FAILURE() << "no message box is open";
            if (modal)
                modal->close();
            return;
        }
        parent = box->parentWidget();
        caption = box->windowTitle();
        text = box->text();
        // Pressing the box's first button ends the box's loop, and ShowError returns.
        box->buttons().front()->click();
    });
    // The carriage return in the text becomes a newline in the box.
    options.ShowError("Первая строка.\rВторая строка.");
    EXPECT_EQ(parent, &options);
    EXPECT_EQ(caption, QStringLiteral("Ошибка"));
    EXPECT_EQ(text, QStringLiteral("Первая строка.\nВторая строка."));
}

TEST_F(OptionsDialog, ShowOptionsKeepsOneDialogPerOwner)
{
    QWidget* pageOnSecondShowing = nullptr;
    script.Steps = {[](TOptions& d) {
        d.Opts->setCurrentWidget(d.tsAdv);
        d.OK->click();
    }};
    // The free function keeps one dialog per owner; the leading colons reach the global accessor
    // rather than this fixture's class name.
    ShowOptions(table.get());
    TOptions* first = ::OptionsDialog();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->parentWidget(), table.get());

    script.Steps = {[&](TOptions& d) {
        pageOnSecondShowing = d.Opts->currentWidget();
        d.Cancel->click();
    }};
    ShowOptions(table.get());
    EXPECT_EQ(::OptionsDialog(), first);
    // The second showing reuses the first dialog, so it opens on the page the first one was left
    // on.
    EXPECT_EQ(pageOnSecondShowing, first->tsAdv);
    EXPECT_TRUE(script.Steps.empty());
}

// --- enabled states, the radio pair, the limits, the colours ---

TEST_F(OptionsDialog, GoverningCheckBoxesEnableTheirControls)
{
    struct Case {
        QCheckBox* Governing;
        std::vector<QWidget*> Dependents;
    };
    // Each governing box with the controls it enables; all are listed again below to check the
    // unrelated ones.
    const std::vector<Case> cases{
        {dialog->cbDoSort, {dialog->rbByMast, dialog->rbByDost, dialog->cbOtdelKozir}},
        {dialog->cbAnimateMoving, {dialog->seCadrSec, dialog->seMoveVelocity}},
        {dialog->cbAnimatePerevorot, {dialog->semIntTrans}},
        {dialog->cbAutoOnFly, {dialog->seMouseStopDelay, dialog->cbAutoOnSelfFly}},
    };
    // Everything on, so that each click below turns one box off.
    for (const Case& c : cases)
        c.Governing->setChecked(true);
    // Brings the enabled states in line with the boxes just checked in code.
    dialog->UpdateEnabled();
    // The others keep their states whichever box is clicked.
    const std::vector<QWidget*> all{dialog->rbByMast,    dialog->rbByDost,         dialog->cbOtdelKozir,
                                    dialog->seCadrSec,   dialog->seMoveVelocity,   dialog->semIntTrans,
                                    dialog->seMouseStopDelay, dialog->cbAutoOnSelfFly};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Governing->objectName().toStdString());
        const auto before = ControlStates(*dialog);
        c.Governing->click();
        for (QWidget* w : all) {
            const bool dependent = std::find(c.Dependents.begin(), c.Dependents.end(), w) != c.Dependents.end();
            // Only the clicked box's dependents are disabled; every other control in the list
            // stays enabled.
            EXPECT_EQ(w->isEnabled(), !dependent) << w->objectName().toStdString();
        }
        auto after = ControlStates(*dialog);
        // The clicked box's own entry has changed by design, so it is copied from before and the
        // rest is compared.
        after[c.Governing->objectName()] = before.at(c.Governing->objectName());
        EXPECT_EQ(after, before);  // disabling keeps the values
        // The second click turns the box back on, and every control is enabled again before the
        // next case.
        c.Governing->click();
        for (QWidget* w : all)
            EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    }
}

TEST_F(OptionsDialog, DisabledControlsAreStillApplied)
{
    // A control that is disabled but still holds a value is still stored by OK.
    Show({[](TOptions& d) {
        d.cbAnimateMoving->setChecked(true);
        d.seCadrSec->setValue(20);
        d.seMoveVelocity->setValue(1500);
        d.cbAnimateMoving->click();  // off: the two spin edits are disabled
        ASSERT_FALSE(d.seCadrSec->isEnabled());
        d.OK->click();
    }});
    EXPECT_FALSE(AnimateMoving);
    // 20 in the field gives a FrameTime of 1000 / 20.
    EXPECT_EQ(FrameTime, 50);
    EXPECT_EQ(MoveVelocity, 1500);
}

TEST_F(OptionsDialog, SortingWithoutAnOrderChoosesRank)
{
    // The radio buttons are not auto-exclusive, so clicking the checked one unchecks it and leaves
    // the pair empty.
    dialog->rbByDost->click();  // the default choice off: no order at all
    ASSERT_FALSE(dialog->rbByMast->isChecked());
    ASSERT_FALSE(dialog->rbByDost->isChecked());

    dialog->cbDoSort->click();  // off: the pair keeps its (empty) state
    EXPECT_FALSE(dialog->rbByMast->isChecked());
    EXPECT_FALSE(dialog->rbByDost->isChecked());
    EXPECT_FALSE(dialog->rbByDost->isEnabled());

    dialog->cbDoSort->click();  // on again
    EXPECT_FALSE(dialog->rbByMast->isChecked());
    EXPECT_TRUE(dialog->rbByDost->isChecked());

    // The same when the values come without an order (a file with neither).
    OptionValues.SetByDost(false);
    // The same rule applies when loading: values with neither order show rbByDost checked.
    Show({[](TOptions& d) {
        EXPECT_TRUE(d.rbByDost->isChecked());
        d.Cancel->click();
    }});
}

TEST_F(OptionsDialog, RadioPairChecksOneOrNone)
{
    struct Case {
        bool Mast, Dost;
        QRadioButton* TOptions::*Clicked;
        bool ExpectMast, ExpectDost;
    };
    // Clicking an unchecked button checks it and unchecks the other; clicking the checked one
    // leaves neither checked.
    const std::vector<Case> cases{
        {false, true, &TOptions::rbByMast, true, false},   {true, false, &TOptions::rbByDost, false, true},
        {false, true, &TOptions::rbByDost, false, false},  {true, false, &TOptions::rbByMast, false, false},
        {false, false, &TOptions::rbByMast, true, false},  {false, false, &TOptions::rbByDost, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Mast << c.Dost << ' ' << (dialog->*c.Clicked)->objectName().toStdString());
        // Both are cleared first, so each case starts exactly from its own pair of states.
        dialog->rbByMast->setChecked(false);
        dialog->rbByDost->setChecked(false);
        dialog->rbByMast->setChecked(c.Mast);
        dialog->rbByDost->setChecked(c.Dost);
        (dialog->*c.Clicked)->click();
        EXPECT_EQ(dialog->rbByMast->isChecked(), c.ExpectMast);
        EXPECT_EQ(dialog->rbByDost->isChecked(), c.ExpectDost);
        // StoreControls must carry the pair as shown, including the empty pair, into the values.
        dialog->StoreControls();
        EXPECT_EQ(OptionValues.rbByMast(), c.ExpectMast);
        EXPECT_EQ(OptionValues.rbByDost(), c.ExpectDost);
    }
}

TEST_F(OptionsDialog, OutOfRangeValuesAreBroughtIntoRange)
{
    struct Case {
        const char* Spin;
        QString Text;  // got into the field past its validator
        int Expected;
    };
    // Values are clamped to each range when stored, and text that does not parse, such as "abc" or
    // "", gives the minimum. semGamerCard has no limits, so -3 and 20 are kept as they are.
    const std::vector<Case> cases{
        {"seZaRazStart", "9", 6},      {"seZaRazStart", "0", 1},       {"seCadrSec", "0", 1},
        {"seCadrSec", "31", 30},       {"seMoveVelocity", "5000", 2000}, {"semIntTrans", "-4", 1},
        {"semIntTrans", "abc", 1},     {"seMouseStopDelay", "", 1},    {"seMouseStopDelay", "11", 10},
        {"semGamerCard", "20", 20},    {"semGamerCard", "-3", -3},     {"semGamerCard", "0", 0},
        {"seComputerPause", "1600", 1500}, {"seComputerPause", "-100", 0}, {"seComputerPause", "700", 700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Spin << " '" << c.Text.toStdString() << "'");
        auto* spin = dialog->findChild<QSpinBox*>(c.Spin);
        ASSERT_NE(spin, nullptr);
        // Writing into the spin box's line edit skips the validator, which typing would not get
        // past.
        spin->findChild<QLineEdit*>()->setText(c.Text);
        dialog->StoreControls();
        EXPECT_EQ(OptionValues.Spin(c.Spin).Value(), c.Expected);
        // Defaults are restored and loaded again, so each case starts from clean controls.
        OptionValues = TOptionValues();
        dialog->LoadControls();
    }
    // Set by program too, the spin boxes keep to their ranges.
    dialog->seMoveVelocity->setValue(99999);
    EXPECT_EQ(dialog->seMoveVelocity->value(), 2000);
    dialog->seCadrSec->setValue(-1);
    EXPECT_EQ(dialog->seCadrSec->value(), 1);
    // The number of cards has no limits: what the values hold is shown as it is.
    OptionValues.semGamerCard.SetValue(-7);
    dialog->LoadControls();
    EXPECT_EQ(dialog->semGamerCard->value(), -7);
}

TEST_F(OptionsDialog, ColourPanelsTakeTheChosenColourUnlessCancelled)
{
    struct Case {
        QFrame* TOptions::*Panel;
        TColor TOptions::*Colour;
        QColor Answer;  // invalid: the chooser was cancelled
        TColor Expected;
    };
    const std::vector<Case> cases{
        {&TOptions::pnlColorTable, &TOptions::cdTable, QColor(1, 2, 3), RGBColor(1, 2, 3)},
        {&TOptions::pnlColorTable, &TOptions::cdTable, QColor(), 128},
        {&TOptions::pnlColorRamka, &TOptions::cdRamka, QColor(250, 0, 9), RGBColor(250, 0, 9)},
        {&TOptions::pnlColorRamka, &TOptions::cdRamka, QColor(), 0xFF00FF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((dialog->*c.Panel)->objectName().toStdString());
        dialog->LoadControls();
        // The colour held before the click; the chooser must open on it.
        const TColor old = dialog->*c.Colour;
        // One answer per case: a colour is taken, while an invalid colour counts as a cancel and
        // must leave the old value, 128 or 0xFF00FF.
        chooserAnswers = {c.Answer};
        chooserOpenedWith.clear();
        QTest::mouseClick(dialog->*c.Panel, Qt::LeftButton);
        ASSERT_EQ(chooserOpenedWith.size(), 1u);
        EXPECT_EQ(chooserOpenedWith[0], ToQColor(old));
        EXPECT_EQ(dialog->*c.Colour, c.Expected);
        // The panel's background shows the resulting colour.
        EXPECT_EQ((dialog->*c.Panel)->palette().color(QPalette::Window), ToQColor(c.Expected));
        // Only OK or Apply carries it to the setting.
        EXPECT_EQ(Table, 128u);
        EXPECT_EQ(Ramka, 0xFF00FFu);
    }
}

}  // namespace
