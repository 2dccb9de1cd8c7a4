// The program's start as a person meets it: the table in the middle of the
// screen, the top ten over it, message boxes over the window in front, hints
// that stay four seconds.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <filesystem>

#include "players/untTop.h"
#include "engine/untProgramState.h"
#include "base/untOptions.h"
#include "settings/untOptionsModel.h"
#include "support/TempFolder.h"
#include "ui/untMain.h"
#include "ui/untTopDlg.h"

namespace {

class StartUp : public ::testing::Test {
protected:
    TTempFolder folder;
    std::unique_ptr<TCardTable> table;

    void SetUp() override
    {
        ResetProgramState();
        table = std::make_unique<TCardTable>();
        table->Settings = {folder.File("kavenda3.INI"), ""};
    }
    void TearDown() override
    {
        table.reset();
        ResetProgramState();
    }

    // Runs check on the modal window in front once it is a T, then closes it.
    template <class T>
    static void WhenInFront(std::function<void(T*)> check)
    {
        auto* poll = new QTimer;
        poll->setInterval(5);
        QObject::connect(poll, &QTimer::timeout, [poll, check] {
            if (auto* window = qobject_cast<T*>(QApplication::activeModalWidget())) {
                poll->stop();
                poll->deleteLater();
                check(window);
                window->reject();
            }
        });
        poll->start();
    }
};

TEST_F(StartUp, ASettingsFileThatCannotBeReadIsToldOfAndNeverSavedOver)
{
    // A folder where the file should be: unreadable for root too.
    const std::string path = folder.File("kavenda3.INI");
    std::filesystem::create_directory(path);
    std::filesystem::create_directory(std::filesystem::path(path) / "inside");
    std::vector<std::string> shown;
    table->MessageBoxHook = [&](const std::string& text, const std::string&, TMsgIcon, TMsgButtons) {
        shown.push_back(text);
        return TModalResult::Ok;
    };
    TopOnStart = false;
    ASSERT_TRUE(table->FormShow());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Файл настроек " + path +
                            " не удаётся прочитать. Игра запущена с настройками по умолчанию, "
                            "и они не будут сохранены в этот файл.");
    table->KeepRecords();
    table->SaveSettings();  // as the window's close does
    EXPECT_EQ(shown.size(), 1u) << "the user was told at start; no error box at every save";
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(path) / "inside"));
    auto entries = folder.Entries();
    std::erase(entries, "kavenda3.INI.lock");  // the copy's lock, not a save
    EXPECT_EQ(entries, std::vector<std::string>{"kavenda3.INI"});
}

TEST_F(StartUp, TheTableOpensInTheMiddleOfItsScreenThenTheTopTenOverIt)
{
    TopOnStart = true;
    bool tableShown = false;
    QWidget* topOwner = nullptr;
    QString topCaption;
    WhenInFront<TfrmTop>([&](TfrmTop* top) {
        tableShown = table->isVisible();
        topOwner = top->parentWidget();
        topCaption = top->windowTitle();
    });
    ASSERT_TRUE(table->StartUp());
    EXPECT_TRUE(tableShown) << "the top ten must not open alone on an empty desktop";
    EXPECT_EQ(topOwner, table.get());
    EXPECT_EQ(topCaption, QStringLiteral("Топ 10 лучших игроков. Зарегистрируйтесь!"));

    const QPoint middle = table->screen()->availableGeometry().center();
    const QPoint centre = table->geometry().center();
    EXPECT_LE((centre - middle).manhattanLength(), 1)
        << "centre at " << centre.x() << "," << centre.y() << ", screen's middle at " << middle.x() << "," << middle.y();
}

TEST_F(StartUp, AMessageBoxOpensOverTheWindowInFront)
{
    TopOnStart = false;
    ASSERT_TRUE(table->StartUp());

    // Over the table when nothing else is open.
    QWidget* owner = nullptr;
    WhenInFront<QMessageBox>([&](QMessageBox* box) { owner = box->parentWidget(); });
    table->MessageBox("Введен неправильный пароль.", "Ошибка", TMsgIcon::Error, TMsgButtons::Ok);
    EXPECT_EQ(owner, table.get());

    // Over a dialog that is open, such as the login over the top ten.
    QDialog dialog(table.get());
    dialog.setModal(true);
    dialog.show();
    owner = nullptr;
    WhenInFront<QMessageBox>([&](QMessageBox* box) { owner = box->parentWidget(); });
    table->MessageBox("Введен неправильный пароль.", "Ошибка", TMsgIcon::Error, TMsgButtons::Ok);
    EXPECT_EQ(owner, &dialog);
}

TEST_F(StartUp, HintsStayFourSeconds)
{
    TopOnStart = false;
    ASSERT_TRUE(table->StartUp());
    const auto buttons = table->TB->findChildren<QToolButton*>();
    ASSERT_FALSE(buttons.isEmpty());
    for (QToolButton* button : buttons) {
        if (button->toolTip().isEmpty())
            continue;
        QHelpEvent hint(QEvent::ToolTip, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(button, &hint);
        EXPECT_EQ(button->toolTipDuration(), 4000) << button->toolTip().toStdString();
    }
    QToolTip::hideText();
}

}  // namespace
