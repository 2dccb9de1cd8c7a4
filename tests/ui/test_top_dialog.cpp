// The top-ten window off screen: its controls, the grid filled from the
// list and the seats, the reset of all results, and the login through the
// registration button with a scripted login dialog.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <set>

#include "players/untTop.h"
#include "base/untOptions.h"
#include "settings/untOptionsModel.h"
#include "ui/untMain.h"
#include "ui/untTopDlg.h"
#include "tests/ui/TableFixture.h"

namespace {

using TGridRow = std::vector<std::string>;

// Each message box is recorded through the window's hook, with its text, caption, icon and
// buttons.
struct TAskedBox {
    std::string Text, Caption;
    TMsgIcon Icon;
    TMsgButtons Buttons;
};

// Answers the login dialog from a script and records what it was shown.
class TScriptedLogin : public TRegistrDialog {
public:
    TScriptedLogin(std::vector<TRegistrAnswer>& answers, std::vector<TRegistrView>& views)
        : answers(answers), views(views)
    {
    }
    // Records what the dialog was shown, then takes the answers in order from the front of the
    // script.
    TRegistrAnswer ShowModal(const TRegistrView& view) override
    {
        views.push_back(view);
        if (answers.empty())
            return {};  // the script has run out: the user cancels
        TRegistrAnswer answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }

private:
    // These are references to vectors that the fixture owns, so the script and the record must
    // outlive every login dialog the window makes.
    std::vector<TRegistrAnswer>& answers;
    std::vector<TRegistrView>& views;
};

class TopDialog : public TTableTest {
protected:
    std::unique_ptr<TfrmTop> top;
    std::vector<TAskedBox> asked;
    TModalResult answerToQuestion = TModalResult::No;
    std::vector<TRegistrAnswer> loginAnswers;
    std::vector<TRegistrView> loginViews;

    void SetUp() override
    {
        TTableTest::SetUp();
        // Stop here if the table fixture failed, since every later step uses the table.
        ASSERT_FALSE(HasFatalFailure());
        // Message boxes are never shown. Only the confirmation caption gets the answer the test
        // chose, and any other box is answered Ok.
        table->MessageBoxHook = [this](const std::string& text, const std::string& caption, TMsgIcon icon,
                                       TMsgButtons buttons) {
            asked.push_back({text, caption, icon, buttons});
            return caption == "Подтверждение" ? answerToQuestion : TModalResult::Ok;
        };
        // The records are set before the window is built, so the window sees them from its first
        // fill.
        PrepareRecords();
        top = std::make_unique<TfrmTop>(table.get());
        // Each login the window opens is a scripted dialog that reads loginAnswers as they stand
        // at that moment.
        top->MakeRegistrDialog = [this](QWidget*) {
            return std::make_unique<TScriptedLogin>(loginAnswers, loginViews);
        };
    }
    void TearDown() override
    {
        // The window is destroyed before the base fixture tears down the table that is its parent.
        top.reset();
        TTableTest::TearDown();
    }

    // Two registered players and a stale row of the left computer player;
    // the seated human is not in the list yet.
    static void PrepareRecords()
    {
        // TopRow is one-based. Row 2 holds the left computer player's old totals, which the seat
        // at Seats[1] replaces when the seats are merged.
        TopRow(1) = {"Анна", "анна1", 5, 1, 6};
        TopRow(2) = {"Бивис", "", 9, 0, 9};
        TopRow(3) = {"Борис", "", 2, 2, 4};
        // The seated human has a password and no row in the list, so merging must insert him.
        Seats[0] = {"Игрок", "секрет", 3, 0, 3};
        Seats[1] = {"Бивис", "", 0, 4, 5};
        Seats[2] = {"Батхед", "", 1, 0, 20};
    }

    // List row n is grid row n - 1, because the header is not a grid row.
    TGridRow GridRow(int row) const
    {
        TGridRow cells;
        for (int column = 0; column < top->sgTop->columnCount(); ++column)
            cells.push_back(top->sgTop->item(row - 1, column)->text().toStdString());
        return cells;
    }
    void SelectRow(int row) { top->sgTop->setCurrentCell(row - 1, 0); }
    // Returns 0 when no row holds the name, which the tests read as "not in the list".
    int RowNamed(const std::string& name) const
    {
        for (int row = 1; row <= TopListRows; ++row)
            if (TopRow(row).Name == name)
                return row;
        return 0;
    }
};

// Holds one empty cell for each of the five columns.
const TGridRow EmptyRow(5);

TEST_F(TopDialog, ControlsAndGridLayout)
{
    EXPECT_EQ(top->windowTitle(), QStringLiteral("Топ 10 лучших игроков"));
    EXPECT_EQ(top->size(), QSize(413, 262));
    EXPECT_EQ(top->minimumSize(), top->maximumSize()) << "a fixed-size window";
    EXPECT_EQ(top->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(top->Panel1->geometry(), QRect(0, 0, 413, 225));

    const struct {
        QPushButton* button;
        const char* name;
        QString text;
        QRect place;
    } buttons[] = {
        {top->btnRegistr, "btnRegistr", QStringLiteral("Регистрация"), {128, 232, 83, 25}},
        {top->btnResetTop, "btnResetTop", QStringLiteral("Сброс результатов"), {216, 232, 115, 25}},
        {top->btnGood, "btnGood", QStringLiteral("Ясно"), {336, 232, 75, 25}},
    };
    for (const auto& expected : buttons) {
        EXPECT_EQ(top->findChild<QPushButton*>(QString::fromLatin1(expected.name)), expected.button) << expected.name;
        EXPECT_EQ(expected.button->text(), expected.text) << expected.name;
        EXPECT_EQ(expected.button->geometry(), expected.place) << expected.name;
    }

    QTableWidget* grid = top->findChild<QTableWidget*>(QStringLiteral("sgTop"));
    ASSERT_EQ(grid, top->sgTop);
    EXPECT_EQ(grid->geometry(), top->Panel1->rect());
    EXPECT_EQ(grid->rowCount(), 10) << "the header is the eleventh row";
    EXPECT_EQ(grid->columnCount(), 5);
    EXPECT_EQ(grid->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_FALSE(grid->showGrid()) << "the lines between rows only are drawn by the cells";
    EXPECT_TRUE(grid->verticalHeader()->isHidden()) << "no fixed column";
    EXPECT_EQ(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(grid->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(grid->horizontalHeader()->height(), 19);
    for (int row = 0; row < grid->rowCount(); ++row)
        EXPECT_EQ(grid->rowHeight(row), 19) << row;
    // SelectedRow counts from 1, like the list rows.
    EXPECT_EQ(top->SelectedRow(), 1) << "the first row is selected from the start";
}

TEST_F(TopDialog, FillTopGridMergesTheSeatsAndShowsTheList)
{
    top->FillTopGrid();

    const QStringList headers = {"Имя", "Побед", "Поражений", "Игр", "Рейтинг"};
    const int widths[] = {150, 64, 64, 64, 64};
    for (int column = 0; column < 5; ++column) {
        EXPECT_EQ(top->sgTop->horizontalHeaderItem(column)->text(), headers[column]) << column;
        EXPECT_EQ(top->sgTop->columnWidth(column), widths[column]) << column;
    }

    // The seated human enters the list, the computer players' seats replace
    // their rows; ratings -81 and 4 are the extended-precision results.
    const TGridRow expected[] = {
        {"Игрок", "3", "0", "3", "100"}, {"Анна", "5", "1", "6", "66"}, {"Батхед", "1", "0", "20", "4"},
        {"Борис", "2", "2", "4", "0"},   {"Бивис", "0", "4", "5", "-81"},
    };
    // Rows come out in falling rating order (100, 66, 4, 0, -81), and rows 6 to 10 stay blank.
    for (int row = 1; row <= TopListRows; ++row)
        EXPECT_EQ(GridRow(row), row <= 5 ? expected[row - 1] : EmptyRow) << "row " << row;
    // Merging changed TopList itself, not only the grid: the seated human now holds row 1.
    EXPECT_EQ(TopRow(1), Seats[0]) << "the list itself was merged";
    EXPECT_EQ(RowNamed("Бивис"), 5);
    // Merging leaves nothing behind in the spare row past the end of the list.
    EXPECT_TRUE(TopRow(TopSpareRow).IsEmpty());
}

TEST_F(TopDialog, FillTopGridClearsRowsThatLostTheirPlayer)
{
    top->FillTopGrid();
    ASSERT_EQ(GridRow(5), (TGridRow{"Бивис", "0", "4", "5", "-81"}));
    // Once row 2 is cleared, Бивис moves from row 5 up to row 4. Grid row 5 must then be blanked
    // rather than keep its earlier text.
    TopRow(2).Clear();  // as a login takes a player out of the list
    top->FillTopGrid();
    EXPECT_EQ(GridRow(4), (TGridRow{"Бивис", "0", "4", "5", "-81"})) << "the rows below moved up";
    EXPECT_EQ(GridRow(5), EmptyRow) << "an old text must not stay in a row that is empty now";
}

TEST_F(TopDialog, ResetAnsweredOtherThanYesKeepsEverything)
{
    // No and Cancel must both leave everything untouched.
    for (const TModalResult answer : {TModalResult::No, TModalResult::Cancel}) {
        SCOPED_TRACE(static_cast<int>(answer));
        answerToQuestion = answer;
        asked.clear();
        top->FillTopGrid();
        // The list and the seats are copied before the click, so any change made by the reset
        // would show up in the comparisons below.
        const TTopList list = TopList;
        const auto seats = Seats;
        top->btnResetTop->click();
        ASSERT_EQ(asked.size(), 1u);
        // The two lines of the question are split by a carriage return.
        EXPECT_EQ(asked[0].Text, "Вы действительно хотите сбросить\rрезультаты всех игр?");
        EXPECT_EQ(asked[0].Caption, "Подтверждение");
        EXPECT_EQ(asked[0].Icon, TMsgIcon::Question);
        EXPECT_EQ(asked[0].Buttons, TMsgButtons::YesNoCancel);
        EXPECT_EQ(TopList, list);
        EXPECT_EQ(Seats, seats);
        EXPECT_EQ(GridRow(2), (TGridRow{"Анна", "5", "1", "6", "66"}));
    }
}

TEST_F(TopDialog, ResetAnsweredYesLeavesOnlyTheSeatedPlayersWithoutGames)
{
    answerToQuestion = TModalResult::Yes;
    top->FillTopGrid();
    top->btnResetTop->click();

    EXPECT_EQ(RowNamed("Анна"), 0) << "registered players are removed, passwords and all";
    EXPECT_EQ(RowNamed("Борис"), 0);
    // The seats keep names and passwords; equal records sort by name.
    const TGamerStat seated[] = {{"Батхед", "", 0, 0, 0}, {"Бивис", "", 0, 0, 0}, {"Игрок", "секрет", 0, 0, 0}};
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(TopRow(row), seated[row - 1]) << row;
        EXPECT_EQ(GridRow(row), (TGridRow{seated[row - 1].Name, "0", "0", "0", "0"})) << row;
    }
    for (int row = 4; row <= TopListRows; ++row) {
        EXPECT_TRUE(TopRow(row).IsEmpty()) << row;
        EXPECT_EQ(GridRow(row), EmptyRow) << row;
    }
    EXPECT_EQ(Seats[0], (TGamerStat{"Игрок", "секрет", 0, 0, 0}));
    EXPECT_EQ(Seats[1], (TGamerStat{"Бивис", "", 0, 0, 0}));
    EXPECT_EQ(Seats[2], (TGamerStat{"Батхед", "", 0, 0, 0}));
}

TEST_F(TopDialog, NormalModeHasNoRegistration)
{
    top->FillTopGrid();
    EXPECT_TRUE(top->btnRegistr->isHidden());
    EXPECT_TRUE(top->btnGood->isDefault());
    EXPECT_EQ(top->windowTitle(), QStringLiteral("Топ 10 лучших игроков"));
    const auto seat = Seats[0];
    SelectRow(2);
    // Grid row 1 is list row 2. Without registration mode, a double click must open no login.
    emit top->sgTop->cellDoubleClicked(1, 0);
    EXPECT_TRUE(loginViews.empty()) << "a double click opens no login";
    EXPECT_EQ(Seats[0], seat);
}

TEST_F(TopDialog, RegistrationModeShowsTheDefaultRegistrationButton)
{
    // Registration mode shows its button and makes it the default in place of btnGood.
    top->EnableRegistration();
    EXPECT_FALSE(top->btnRegistr->isHidden());
    EXPECT_TRUE(top->btnRegistr->isEnabled());
    EXPECT_TRUE(top->btnRegistr->isDefault());
    EXPECT_FALSE(top->btnGood->isDefault());
    EXPECT_EQ(top->windowTitle(), QStringLiteral("Топ 10 лучших игроков. Зарегистрируйтесь!"));
}

// Tab leaves the grid for the buttons, whichever showing of the window: the
// arrows are the grid's keys.
TEST_F(TopDialog, TabGoesFromTheGridToEveryButton)
{
    for (const bool registration : {false, true}) {
        SCOPED_TRACE(registration ? "at start-up" : "from the menu");
        // Each pass builds a new window, so one pass's mode does not carry into the other.
        top = std::make_unique<TfrmTop>(table.get());
        if (registration)
            top->EnableRegistration();
        top->show();
        top->activateWindow();
        // Key presses move focus only once the window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(top.get()));
        top->sgTop->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), top->sgTop);
        QTest::keyClick(top->sgTop, Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), top->sgTop) << "Tab stays in the grid";
        std::set<QWidget*> reached{QApplication::focusWidget()};
        // The grid and the buttons make at most four stops. Starting from the first button, four
        // more presses visit the rest and come back round to the grid.
        for (int press = 0; press < 4; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached.insert(QApplication::focusWidget());
        }
        std::vector<QPushButton*> buttons{top->btnResetTop, top->btnGood};
        if (registration)
            buttons.push_back(top->btnRegistr);
        for (QPushButton* button : buttons)
            EXPECT_TRUE(reached.count(button)) << button->objectName().toStdString();
        EXPECT_TRUE(reached.count(top->sgTop)) << "and round again to the grid";
    }
}

TEST_F(TopDialog, LoginOfTheSelectedPlayerSeatsHimAndClosesTheWindow)
{
    top->EnableRegistration();
    top->FillTopGrid();
    ASSERT_EQ(RowNamed("Анна"), 2);
    QSignalSpy closed(top.get(), &QDialog::accepted);

    // Both ways in: the button, and a double click on the row.
    const std::function<void()> ways[] = {
        [this] { top->btnRegistr->click(); },
        [this] { emit top->sgTop->cellDoubleClicked(1, 0); },
    };
    for (const auto& way : ways) {
        // The human is reseated and merged again before each way in, since the previous pass
        // seated Анна.
        Seats[0] = {"Игрок", "секрет", 3, 0, 3};
        MergeSeats();
        // The script holds one accepting answer with Анна's name and password.
        loginAnswers = {{true, "Анна", "анна1"}};
        loginViews.clear();
        closed.clear();
        SelectRow(RowNamed("Анна"));
        way();
        // Exactly one dialog is shown, so the first answer was accepted at once.
        ASSERT_EQ(loginViews.size(), 1u);
        EXPECT_EQ(loginViews[0].Name, "Анна") << "the selected player's name is offered";
        EXPECT_EQ(Seats[0].Name, "Анна");
        EXPECT_EQ(Seats[0].Wins, 5);
        EXPECT_EQ(Seats[0].Loses, 1);
        EXPECT_EQ(Seats[0].Games, 6);
        EXPECT_EQ(RowNamed("Анна"), 0) << "a seated player leaves the list";
        EXPECT_EQ(RowNamed("Игрок"), 1) << "the player seated before went back into the list";
        EXPECT_EQ(closed.count(), 1);
        // Put her back for the next way in.
        MergeSeats();
        top->FillTopGrid();
    }
}

TEST_F(TopDialog, RowsThatCannotBeOfferedLeaveTheSeatAsItIs)
{
    top->EnableRegistration();
    top->FillTopGrid();
    // Row 3 is the right computer player, row 5 the left one, row 6 empty.
    for (const int row : {3, 5, 6}) {
        SCOPED_TRACE(row);
        Seats[0] = {"Игрок", "секрет", 3, 0, 3};
        loginViews.clear();
        SelectRow(row);
        top->btnRegistr->click();
        ASSERT_EQ(loginViews.size(), 1u);
        EXPECT_EQ(loginViews[0].Name, "Игрок");
    }
}

TEST_F(TopDialog, AFailedLoginLeavesNobodySeatedAndTheWindowOpen)
{
    top->EnableRegistration();
    top->FillTopGrid();
    QSignalSpy finished(top.get(), &QDialog::finished);
    const std::vector<TRegistrAnswer> failures[] = {
        {},                           // cancelled at once
        {{true, "Анна", "не тот"}},  // a wrong password, then cancelled
    };
    for (const auto& script : failures) {
        SCOPED_TRACE(script.size());
        Seats[0] = {"Игрок", "секрет", 3, 0, 3};
        loginAnswers = script;
        // Row 2 is Анна's row after the fill.
        SelectRow(2);
        top->btnRegistr->click();
        // A failed or cancelled login has already taken the human out of his seat. The window
        // neither closes nor reports a result.
        EXPECT_TRUE(Seats[0].IsEmpty());
        EXPECT_EQ(finished.count(), 0);
    }
}

}  // namespace
