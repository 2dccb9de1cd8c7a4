// The program in English: a whole game played at the table window, then
// every dialog opened, and no text anywhere left in Russian. Player names
// are typed by players and stay as typed, so they alone may be Cyrillic.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>
#include <functional>
#include <map>
#include <set>

#include "engine/untGame.h"
#include "engine/untProgramState.h"
#include "base/untRandom.h"
#include "base/untTexts.h"
#include "players/untTop.h"
#include "settings/untIniFile.h"
#include "base/untOptions.h"
#include "settings/untOptionsFile.h"
#include "support/TempFolder.h"
#include "support/WindowPerson.h"
#include "ui/untAbout.h"
#include "ui/untMain.h"
#include "ui/untOptionsDlg.h"
#include "ui/untRegistrDlg.h"
#include "ui/untTopDlg.h"
#include "ui/untTranslations.h"

namespace {

// Every text a person can see or hear (through a screen reader) on widget
// and its children, with where it was found.
void CollectTexts(const QWidget* widget, std::set<std::pair<QString, QString>>& texts)
{
    // The computer players' debug log stays Russian in every language: logs
    // of different runs compare.
    if (widget->objectName() == QLatin1String("mmDebug"))
        return;
    const QString where = widget->metaObject()->className() + QStringLiteral(" ") + widget->objectName();
    auto add = [&](const QString& text) {
        if (!text.isEmpty())
            texts.emplace(text, where);
    };
    add(widget->windowTitle());
    add(widget->toolTip());
    add(widget->statusTip());
    add(widget->whatsThis());
    add(widget->accessibleName());
    add(widget->accessibleDescription());
    for (const QAction* action : widget->actions()) {
        add(action->text());
        add(action->toolTip());
        add(action->statusTip());
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        add(label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        add(button->text());
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        add(edit->placeholderText());
    if (const auto* box = qobject_cast<const QGroupBox*>(widget))
        add(box->title());
    if (const auto* menu = qobject_cast<const QMenu*>(widget))
        add(menu->title());
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        for (int i = 0; i < combo->count(); ++i)
            add(combo->itemText(i));
    if (const auto* tabs = qobject_cast<const QTabWidget*>(widget))
        for (int i = 0; i < tabs->count(); ++i) {
            add(tabs->tabText(i));
            add(tabs->tabToolTip(i));
        }
    if (const auto* table = qobject_cast<const QTableWidget*>(widget)) {
        for (int column = 0; column < table->columnCount(); ++column)
            if (const QTableWidgetItem* item = table->horizontalHeaderItem(column))
                add(item->text());
    }
    if (const auto* text = qobject_cast<const QTextEdit*>(widget))
        add(text->toPlainText());
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(widget))
        add(text->toPlainText());
    for (const QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        CollectTexts(child, texts);
}

// Opens a modal window with open, collects its texts once it shows and
// closes it. The window is waited for, not a guessed time.
void CollectModal(const std::function<void()>& open, std::set<std::pair<QString, QString>>& texts)
{
    bool seen = false;
    QTimer watcher;
    watcher.setInterval(5);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        watcher.stop();
        seen = true;
        CollectTexts(modal, texts);
        modal->close();
    });
    watcher.start();
    open();
    EXPECT_TRUE(seen) << "a modal window opened";
}

class English : public ::testing::Test {
protected:
    TTempFolder folder;
    std::set<std::pair<QString, QString>> texts;
    std::vector<std::string> messages;

    void SetUp() override { ResetProgramState(); }
    void TearDown() override
    {
        ForgetLanguage();
        ResetProgramState();
    }

    // The Cyrillic texts seen, with the players' names taken out.
    QStringList Russian() const
    {
        QStringList names;
        for (const TGamerStat& seat : Seats)
            names << QString::fromStdString(seat.Name);
        for (int row = 1; row <= TopListRows; ++row)
            names << QString::fromStdString(TopRow(row).Name);
        for (std::string_view name : DefaultNames)
            names << QString::fromUtf8(name.data(), static_cast<int>(name.size()));
        const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
        const auto russian = [&](QString text) {
            for (const QString& name : names)
                if (!name.isEmpty())
                    text.replace(name, QStringLiteral("<name>"));
            return text.contains(cyrillic);
        };
        QStringList found;
        for (const auto& [text, where] : texts)
            if (russian(text))
                found << where + QStringLiteral(": ") + text;
        for (const std::string& message : messages)
            if (russian(QString::fromStdString(message)))
                found << QStringLiteral("message: ") + QString::fromStdString(message);
        return found;
    }
};

TEST_F(English, EveryWindowAndDialogSpeaksEnglish)
{
    TopOnStart = false;  // no top ten before the window: nobody would close it
    AnimateMoving = false;
    AnimatePerevorot = false;
    AnimateSelecting = false;
    SoundEnabled = false;
    FrameTime = 2;
    const std::string settingsFile = folder.File("kavenda3.INI");
    // Only the language is in the file; the settings above stand for the
    // keys it lacks.
    TIniFile chosen;
    chosen.WriteString("Adv", "Language", "en");
    chosen.Save(settingsFile);

    TCardTable table;
    table.Settings = {settingsFile, ""};
    ASSERT_TRUE(table.FormShow());
    ASSERT_EQ(SpokenLanguage(), QStringLiteral("en")) << "the settings file chose English";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    RandSeed(20261213);
    table.show();
    Seats[0].Name = "Тестер";

    // The table as the game goes: every state's status line and labels.
    QTimer sampler;
    sampler.setInterval(1);
    QObject::connect(&sampler, &QTimer::timeout, [&] { CollectTexts(&table, texts); });
    // Information is taken note of; "play again?" is answered no.
    table.MessageBoxHook = [&](const std::string& text, const std::string& caption, TMsgIcon, TMsgButtons buttons) {
        messages.push_back(caption + ": " + text);
        CollectTexts(&table, texts);
        return buttons == TMsgButtons::Ok ? TModalResult::Ok : TModalResult::No;
    };
    TWindowPerson person(table);
    person.Start();
    sampler.start();
    table.actNewGameExecute();
    sampler.stop();
    person.Stop();
    EXPECT_EQ(person.OverBound, "");
    ASSERT_GE(messages.size(), 2u) << "who leads, and the end of the game";
    CollectTexts(&table, texts);
    for (QMenu* menu : table.menuBar()->findChildren<QMenu*>())
        CollectTexts(menu, texts);

    // Every dialog, and a message box with its buttons.
    table.MessageBoxHook = nullptr;
    CollectModal([&] { table.actLastBoutExecute(); }, texts);
    CollectModal([&] { table.actRulesExecute(); }, texts);
    CollectModal([&] { table.actAboutExecute(); }, texts);
    CollectModal([&] { table.actShowTopExecute(); }, texts);
    CollectModal([&] { TfrmRegistr dialog(&table); dialog.exec(); }, texts);
    CollectModal([&] { ShowMessageBox(&table, Tr("Game", "Ничья!\rИграем еще?"), Tr("Game", "Игра завершена"),
                                      TMsgIcon::Question, TMsgButtons::YesNoCancel); },
                 texts);
    {
        TOptions options(&table);
        CollectTexts(&options, texts);
    }
    table.actGameLogExecute();
    for (QDialog* log : table.findChildren<QDialog*>())
        CollectTexts(log, texts);

    const QStringList russian = Russian();
    EXPECT_TRUE(russian.isEmpty()) << russian.join(QLatin1Char('\n')).toStdString();
    // The walk saw the texts it was meant to: the game's and the dialogs'.
    std::set<QString> seen;
    for (const auto& [text, where] : texts)
        seen.insert(text);
    EXPECT_TRUE(seen.count(QStringLiteral("&Game"))) << "the menu";
    EXPECT_GT(texts.size(), 150u);
}

// Chosen while the program runs, the language changes at once: the menus
// and what the engine shows follow it, and back.
TEST_F(English, TheLanguageChangesWhileTheProgramRuns)
{
    TopOnStart = false;
    TCardTable table;
    table.Settings = {folder.File("kavenda3.INI"), ""};
    ASSERT_TRUE(table.FormShow());
    const QString desktop = SpokenLanguage();
    // The corner letters of the court cards and aces follow the language
    // too; the number cards are the same in both packs.
    const TCard queen = 6, six = 9;  // the queen of spades, the six of clubs
    std::map<std::string, QImage> queens, sixes;
    for (const auto& [setting, menu, totals] :
         {std::tuple{"en", "&Game", "Wins"}, std::tuple{"ru", "&Игра", "Побед"}, std::tuple{"en", "&Game", "Wins"}}) {
        SCOPED_TRACE(setting);
        Language = setting;
        CardGame.FollowOptions({});
        // The windows hear of it through the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        EXPECT_EQ(SpokenLanguage(), QString::fromLatin1(setting));
        EXPECT_EQ(table.menuBar()->actions().front()->text(), QString::fromUtf8(menu));
        EXPECT_TRUE(table.stItogo->text().startsWith(QString::fromUtf8(totals)))
            << table.stItogo->text().toStdString();
        EXPECT_EQ(table.Pictures.LatinIndices, std::string(setting) == "en");
        if (queens.count(setting)) {
            EXPECT_EQ(queens[setting], table.Pictures.Faces[queen]) << "the same letters again";
        }
        queens[setting] = table.Pictures.Faces[queen];
        sixes[setting] = table.Pictures.Faces[six];
    }
    EXPECT_NE(queens["ru"], queens["en"]);
    EXPECT_EQ(sixes["ru"], sixes["en"]);
    Language.clear();
    CardGame.FollowOptions({});
    EXPECT_EQ(SpokenLanguage(), desktop);
}

TEST(Language, TheSettingChoosesElseTheDesktop)
{
    const struct {
        const char* setting;
        QLocale desktop;
        const char* language;
    } cases[] = {
        {"", QLocale(QLocale::Russian, QLocale::Russia), "ru"},
        {"", QLocale(QLocale::Russian, QLocale::Ukraine), "ru"},
        {"", QLocale(QLocale::English, QLocale::UnitedStates), "en"},
        {"", QLocale(QLocale::German, QLocale::Germany), "en"},
        {"", QLocale::c(), "en"},
        {"ru", QLocale(QLocale::German, QLocale::Germany), "ru"},
        {"en", QLocale(QLocale::Russian, QLocale::Russia), "en"},
        {"de", QLocale(QLocale::Russian, QLocale::Russia), "ru"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.setting) + " " + c.desktop.name().toStdString());
        EXPECT_EQ(ChosenLanguage(c.setting, c.desktop), QString::fromLatin1(c.language));
    }
}

}  // namespace
