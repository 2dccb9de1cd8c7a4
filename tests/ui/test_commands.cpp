// The new-game command while a game runs: the question, the abort, and the
// new game that the idle handler starts once the old one has stopped.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <array>

#include "engine/untGame.h"
#include "engine/untProgramState.h"
#include "base/untRandom.h"
#include "players/untTop.h"
#include "base/untOptions.h"
#include "settings/untOptionsModel.h"
#include "ui/untLinks.h"
#include "ui/untMain.h"

namespace {

// The desktop's answer to every address handed to it, and the addresses.
bool DesktopOpens = false;
std::vector<QUrl> HandedOver;

bool TheDesktop(const QUrl& url)
{
    HandedOver.push_back(url);
    return DesktopOpens;
}

class Commands : public ::testing::Test {
protected:
    std::unique_ptr<TCardTable> table;
    std::vector<std::string> captions;
    TModalResult answerToQuestion = TModalResult::Yes;

    void SetUp() override
    {
        ResetProgramState();
        TopOnStart = false;  // no top ten before the window: nobody would close it
        AnimateMoving = false;
        AnimatePerevorot = false;
        SoundEnabled = false;
        table = std::make_unique<TCardTable>();
        ASSERT_TRUE(table->FormShow());
        RandSeed(3);
        Seats[0].Name = "Игрок";
        table->MessageBoxHook = [this](const std::string&, const std::string& caption, TMsgIcon, TMsgButtons) {
            captions.push_back(caption);
            return caption == "Подтверждение" ? answerToQuestion : TModalResult::Ok;
        };
    }
    void TearDown() override
    {
        OpenAddress = &QDesktopServices::openUrl;
        table.reset();
        ResetProgramState();
    }
    int Count(const std::string& caption) const
    {
        return static_cast<int>(std::count(captions.begin(), captions.end(), caption));
    }
    // Runs the command once the game has reached its first bout.
    void DuringTheGame(std::function<void()> action)
    {
        auto* timer = new QTimer(table.get());
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [timer, action] {
            if (GameRunning && CardGame.State >= gsAttack) {
                timer->stop();
                action();
            }
        });
        timer->start();
    }
};

TEST_F(Commands, NoLeavesTheGameRunning)
{
    answerToQuestion = TModalResult::No;
    DuringTheGame([this] {
        table->actNewGameExecute();
        EXPECT_FALSE(CardGame.Aborted);
        EXPECT_FALSE(table->NewGameRequested);
        CardGame.Aborted = true;  // end the test's game
    });
    table->actNewGameExecute();
    EXPECT_EQ(Count("Подтверждение"), 1);
}

TEST_F(Commands, YesStopsTheGameAndTheIdleHandlerStartsANewOne)
{
    int games = 0;
    DuringTheGame([this, &games] {
        ++games;
        table->actNewGameExecute();  // F2 during the game
        EXPECT_TRUE(CardGame.Aborted);
        EXPECT_TRUE(table->NewGameRequested);
        // The second game: stop it too, this time without a new one.
        DuringTheGame([&games] {
            ++games;
            CardGame.Aborted = true;
        });
    });
    table->actNewGameExecute();
    EXPECT_FALSE(GameRunning) << "the first game has stopped";
    EXPECT_EQ(games, 1);
    // The new game starts from the idle handler, not inside the old one.
    for (int i = 0; i < 200 && games < 2; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(games, 2);
    EXPECT_FALSE(table->NewGameRequested);
    EXPECT_EQ(Count("Подтверждение"), 1);
}

TEST_F(Commands, WithoutConfirmationsNoQuestionIsAsked)
{
    AskBreakGame = false;
    DuringTheGame([this] {
        table->actNewGameExecute();
        EXPECT_TRUE(CardGame.Aborted);
        table->NewGameRequested = false;  // no second game in this test
    });
    table->actNewGameExecute();
    EXPECT_EQ(Count("Подтверждение"), 0);
    EXPECT_FALSE(GameRunning);
}


TEST_F(Commands, AnAddressTheDesktopCannotOpenIsShownToTheUser)
{
    std::vector<std::array<std::string, 2>> shown;  // text, caption
    table->MessageBoxHook = [&](const std::string& text, const std::string& caption, TMsgIcon icon, TMsgButtons) {
        EXPECT_EQ(icon, TMsgIcon::Warning);
        shown.push_back({text, caption});
        return TModalResult::Ok;
    };
    OpenAddress = &TheDesktop;
    const struct {
        void (TCardTable::*command)();
        QString url;
        std::string text, caption;
    } cases[] = {
        {&TCardTable::actHomePageExecute, QString::fromLatin1(HomePageAddress),
         std::string("Не удалось открыть домашнюю страницу.\rСкопируйте адрес и откройте его в браузере:\r") +
             HomePageAddress,
         "Домашняя страница"},
        {&TCardTable::actEmailExecute, QStringLiteral("mailto:%1?subject=About%20Kavenda3").arg(AuthorEmail),
         std::string("Не удалось открыть почтовую программу.\rНапишите автору по адресу:\r") + AuthorEmail,
         "Письмо автору"},
    };
    for (const bool opens : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.caption + (opens ? ", opened" : ", not opened"));
            DesktopOpens = opens;
            HandedOver.clear();
            shown.clear();
            (table.get()->*c.command)();
            EXPECT_EQ(HandedOver, std::vector<QUrl>{QUrl(c.url)});
            if (opens) {
                EXPECT_TRUE(shown.empty());
            } else {
                ASSERT_EQ(shown.size(), 1u);
                EXPECT_EQ(shown[0][0], c.text);
                EXPECT_EQ(shown[0][1], c.caption);
            }
        }
    }
}

}  // namespace
