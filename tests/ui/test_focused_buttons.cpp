// Enter in the login dialog and the top ten: a button with the focus
// presses itself, Enter anywhere else presses the window's default button.
// (The options dialog has its own cases beside its other tests.)
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <functional>

#include "players/untTop.h"
#include "base/untOptions.h"
#include "settings/untOptionsModel.h"
#include "ui/untMain.h"
#include "ui/untRegistrDlg.h"
#include "ui/untTopDlg.h"
#include "tests/ui/TableFixture.h"

namespace {

// A login dialog that only counts its showings; the user cancels it.
class TCountedLogin : public TRegistrDialog {
public:
    explicit TCountedLogin(int& showings) : Showings(showings) {}
    TRegistrAnswer ShowModal(const TRegistrView&) override
    {
        ++Showings;
        return {};
    }

private:
    int& Showings;
};

void Focus(QWidget* widget)
{
    widget->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(widget->hasFocus()) << widget->objectName().toStdString();
}

void PressEnter()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// Once dialog's modal loop runs and the dialog is active, focuses a widget
// and presses Enter; whether the dialog was still open afterwards goes to
// stillOpen, and a dialog left open is closed.
void EnterOnceShown(QDialog& dialog, std::function<QWidget*()> focused, bool& stillOpen)
{
    QTimer::singleShot(0, &dialog, [&dialog, focused, &stillOpen] {
        [&] {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
            Focus(focused());
            PressEnter();
        }();
        stillOpen = dialog.isVisible();
        if (stillOpen)
            dialog.reject();
    });
}

class FocusedButtons : public TTableTest {
protected:
    std::vector<std::string> captions;
    int loginShowings = 0;

    void SetUp() override
    {
        TTableTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        table->MessageBoxHook = [this](const std::string&, const std::string& caption, TMsgIcon, TMsgButtons) {
            captions.push_back(caption);
            return TModalResult::No;
        };
    }
    std::unique_ptr<TfrmTop> MakeTop(bool forRegistration)
    {
        auto top = std::make_unique<TfrmTop>(table.get());
        top->MakeRegistrDialog = [this](QWidget*) { return std::make_unique<TCountedLogin>(loginShowings); };
        if (forRegistration)
            top->EnableRegistration();
        return top;
    }
};

TEST_F(FocusedButtons, LoginDialog)
{
    struct Case {
        const char* Focused;
        bool Confirmed;
    };
    for (const Case& c : {Case{"Button2", false}, Case{"Button1", true}, Case{"edPass", true}, Case{"cbName", true}}) {
        SCOPED_TRACE(c.Focused);
        TfrmRegistr dialog(table.get());
        bool stillOpen = true;
        EnterOnceShown(
            dialog, [&dialog, &c] { return dialog.findChild<QWidget*>(QString::fromLatin1(c.Focused)); }, stillOpen);
        const TRegistrAnswer answer = dialog.ShowModal({{"Неизвестный"}, "Неизвестный", true});
        EXPECT_FALSE(stillOpen);
        EXPECT_EQ(answer.Confirmed, c.Confirmed);
    }
}

TEST_F(FocusedButtons, TopTen)
{
    struct Case {
        const char* Name;
        bool ForRegistration;
        std::function<QWidget*(TfrmTop&)> Focused;
        bool StillOpen;  // the reset question and a cancelled login keep it open
        std::vector<std::string> Captions;
        int LoginShowings;
    };
    const auto reset = [](TfrmTop& t) -> QWidget* { return t.btnResetTop; };
    const auto good = [](TfrmTop& t) -> QWidget* { return t.btnGood; };
    const auto registr = [](TfrmTop& t) -> QWidget* { return t.btnRegistr; };
    const auto grid = [](TfrmTop& t) -> QWidget* { return t.sgTop; };
    const std::vector<Case> cases{
        {"reset", false, reset, true, {"Подтверждение"}, 0},
        {"reset, registering", true, reset, true, {"Подтверждение"}, 0},
        {"Ясно, registering", true, good, false, {}, 0},
        {"registration", true, registr, true, {}, 1},
        {"grid, registering", true, grid, true, {}, 1},
        {"grid", false, grid, false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        captions.clear();
        loginShowings = 0;
        const std::unique_ptr<TfrmTop> top = MakeTop(c.ForRegistration);
        bool stillOpen = !c.StillOpen;
        EnterOnceShown(*top, [&top, &c] { return c.Focused(*top); }, stillOpen);
        top->exec();
        EXPECT_EQ(stillOpen, c.StillOpen);
        EXPECT_EQ(captions, c.Captions);
        EXPECT_EQ(loginShowings, c.LoginShowings);
    }
}

}  // namespace

// Enter takes the name the box shows, as "Готово" does, whichever item of the
// list comes first and wherever the focus is.
TEST_F(FocusedButtons, LoginEnterTakesShownName)
{
    struct Case {
        const char* Focused;
        std::vector<std::string> Names;
        std::string Shown;
    };
    const std::vector<Case> cases{
        {"cbName", {"Вася", "Неизвестный"}, "Неизвестный"},
        {"edPass", {"Вася", "Неизвестный"}, "Неизвестный"},
        {"Button1", {"Вася", "Неизвестный"}, "Неизвестный"},
        {"cbName", {"Вася", "Неизвестный", "Петя"}, "Петя"},
        {"cbName", {"Вася", "Неизвестный"}, "Вас"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Focused) + " " + c.Shown);
        TfrmRegistr dialog(table.get());
        bool stillOpen = true;
        EnterOnceShown(
            dialog, [&dialog, &c] { return dialog.findChild<QWidget*>(QString::fromLatin1(c.Focused)); }, stillOpen);
        const TRegistrAnswer answer = dialog.ShowModal({c.Names, c.Shown, true});
        EXPECT_FALSE(stillOpen);
        EXPECT_TRUE(answer.Confirmed);
        EXPECT_EQ(answer.Name, c.Shown);
    }
}
