// Playing from the keyboard, the card counts, the game log window, the last
// bout and the countdown ring of a rest, in the window shown off screen.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>

#include <vector>

#include "rules/untCardKnowledge.h"
#include "base/untClock.h"
#include "engine/untGame.h"
#include "rules/untMove.h"
#include "base/untOptions.h"
#include "settings/untOptionsFile.h"
#include "tests/ui/TableFixture.h"
#include "ui/untGameLogDlg.h"
#include "ui/untHoverRing.h"
#include "ui/untLastBoutDlg.h"
#include "ui/untMain.h"
#include "ui/untRulesDlg.h"
#include "ui/untTranslations.h"

namespace {

constexpr TCard C(int suit, int rank)
{
    return static_cast<TCard>(suit * 9 + rank);
}

class Review : public TTableTest {
protected:
    TManualClock clock;

    void SetUp() override
    {
        TTableTest::SetUp();
        SetClock(&clock);
    }
    void TearDown() override
    {
        SetClock(nullptr);
        TTableTest::TearDown();
    }

    // A game laid out by hand: these cards in the human's hand and on the
    // table, six for each computer player, the rest in the deck; the cards
    // at rest in their places.
    void Lay(const std::vector<TCard>& human, const std::vector<TCard>& onTable)
    {
        CreateGameHolders(table->TableWidth(), table->TableHeight());
        GameRunning = true;
        table->HideLogo();  // as a game's set-up does
        std::vector<TCard> rest;
        for (int c = 0; c < CardCount; ++c) {
            const auto card = static_cast<TCard>(c);
            // A card flies from where it lies, keeping its size: it starts
            // as a card, not as a point.
            table->SetCardPlace(card, sfShown | sfFaceDown, {0, 0, CardWidth, CardHeight}, hNone);
            if (std::find(human.begin(), human.end(), card) == human.end() &&
                std::find(onTable.begin(), onTable.end(), card) == onTable.end())
                rest.push_back(card);
        }
        for (TCard c : human)
            Gamers[0]->Add(c);
        for (TCard c : onTable)
            TableHolder->Add(c);
        for (int i = 0; i < 12; ++i)
            Gamers[1 + i % 2]->Add(rest[i]);
        for (std::size_t i = 12; i < rest.size(); ++i)
            Deck->Add(rest[i]);
        while (table->Animator.Busy())
            table->AnimTimerTimer();
        table->FlushTable();
        CardGame.MovePending = CardGame.ClickPending = false;
    }

    // What a pass of the game loop makes of the records the window left:
    // the move, then the click and the key, then the rests.
    static void Handle()
    {
        if (CardGame.MovePending) {
            CardGame.HandleMouseMove(CardGame.MoveCardAt, CardGame.MoveX, CardGame.MoveY, CardGame.MoveCause);
            CardGame.MovePending = false;
        }
        if (CardGame.ClickPending) {
            CardGame.HandleClick(CardGame.ClickCardAt, CardGame.ClickX, CardGame.ClickY);
            CardGame.ClickPending = false;
        }
        if (CardGame.KeyPending) {
            CardGame.HandleKey(CardGame.Key, CardGame.KeyCard);
            CardGame.KeyPending = false;
        }
        CardGame.CheckHover();
    }

    // The human adds to a covered table: only a 7 or a 10 may go.
    void LayHumanAdds()
    {
        Lay({C(3, 1), C(1, 3), C(0, 6), C(3, 2)}, {C(2, 1), C(2, 4)});
        CardGame.State = gsAttack;
        Leader = Attacker = 0;
        Defender = 1;
        ReadPosition();
    }

    // A point of the card in client coordinates, where the pointer finds it.
    QPoint OnCard(TCard card) const
    {
        const TPoint at = VisiblePointOf(card);
        return {at.X + table->TableRect.Left, at.Y + table->TableRect.Top};
    }
};

TEST_F(Review, TheKeysStandInForTheMouse)
{
    const std::pair<QAction*, QKeySequence> keys[] = {
        {table->actPrevCard, Qt::Key_Left},   {table->actNextCard, Qt::Key_Right},
        {table->actPlayCard, Qt::Key_Return}, {table->actDeckKey, Qt::Key_Space},
        {table->actTableKey, Qt::Key_Backspace},
    };
    for (const auto& [action, key] : keys) {
        EXPECT_EQ(action->shortcut(), key) << action->objectName().toStdString();
        EXPECT_EQ(action->shortcutContext(), Qt::WindowShortcut) << "a dialog's fields keep these keys";
    }
    EXPECT_TRUE(table->actPlayCard->shortcuts().contains(QKeySequence(Qt::Key_Enter)));

    table->actNextCard->trigger();
    EXPECT_FALSE(CardGame.MovePending) << "no game, no mouse";

    Lay({C(0, 0), C(1, 2), C(2, 3)}, {C(3, 4)});
    HintBySelecting = false;  // every card may be framed
    const TGamer& hand = *Gamers[0];
    const struct {
        QAction* key;
        int position;
    } steps[] = {
        {table->actNextCard, 0}, {table->actNextCard, 1}, {table->actNextCard, 2},
        {table->actNextCard, 2}, {table->actPrevCard, 1}, {table->actPrevCard, 0},
    };
    for (const auto& step : steps) {
        CardGame.MovePending = false;
        step.key->trigger();
        EXPECT_TRUE(CardGame.MovePending);
        EXPECT_EQ(CardGame.MoveCardAt, hand.Cards[step.position]) << "the engine hears of the card chosen";
        Handle();
        EXPECT_EQ(table->ActiveCard, hand.Cards[step.position]);
    }
    // The other keys leave what they mean for the engine, as a click does,
    // and never a click at a point.
    const struct {
        QAction* key;
        TTableKey meaning;
        int card;
    } acts[] = {
        {table->actPlayCard, TTableKey::PlayCard, hand.Cards[0]},
        {table->actDeckKey, TTableKey::Deck, -1},
        {table->actTableKey, TTableKey::Table, -1},
    };
    for (const auto& act : acts) {
        CardGame.KeyPending = false;
        act.key->trigger();
        EXPECT_TRUE(CardGame.KeyPending);
        EXPECT_FALSE(CardGame.ClickPending);
        EXPECT_EQ(CardGame.Key, act.meaning);
        EXPECT_EQ(CardGame.KeyCard, act.card);
    }
}

TEST_F(Review, TheKeysFrameTheCardChosenAndNeverRestOnIt)
{
    // Resting on an own card plays it after a second, yet the keys walk the
    // hand with the pointer away from the window: nothing is played until
    // Enter, and every card the keys land on is framed, the dashed frame
    // telling the one that may not go.
    AutoOnSelfFly = true;
    MouseStopDelay = 1;
    AnimateSelecting = false;
    LayHumanAdds();
    const TGamer& hand = *Gamers[0];
    const int count = hand.Count;
    const QRgb frame = QColor(255, 0, 255).rgba();
    clock.Now = 1000;
    for (int position = 0; position < count; ++position) {
        SCOPED_TRACE(position);
        table->actNextCard->trigger();
        Handle();
        const TCard card = hand.Cards[position];
        const bool mayGo = CardGame.HumanMayPlay(position);
        EXPECT_EQ(table->ChosenCard, card);
        EXPECT_EQ(table->ActiveCard, mayGo ? card : -1);
        EXPECT_EQ(table->DashedCard, mayGo ? -1 : card);
        const QImage& image = table->Pictures.Images[card];
        EXPECT_EQ(image.pixel(0, 0), frame) << "framed either way";
        const int gap = 4 * image.width() / CardWidth * 2;  // between the first two dashes
        EXPECT_EQ(image.pixel(gap, 0) == frame, mayGo) << "a solid frame, or a dashed one";
        for (int other = 0; other < count; ++other) {
            if (other != position) {
                EXPECT_NE(table->Pictures.Images[hand.Cards[other]].pixel(0, 0), frame) << "one card framed";
            }
        }
        clock.Now += 5;
        Handle();
        EXPECT_EQ(hand.Count, count) << "no key rests on a card";
        EXPECT_EQ(TableHolder->Count, 2);
    }
}

TEST_F(Review, EnterPlaysOnlyTheFramedCard)
{
    AnimateSelecting = false;
    LayHumanAdds();
    const TGamer& hand = *Gamers[0];
    table->actPlayCard->trigger();
    EXPECT_FALSE(CardGame.ClickPending) << "nothing chosen, nothing played";

    // To the seven of hearts, which may join the sevens on the table.
    const TCard seven = C(3, 1);
    for (int i = 0; i <= hand.IndexOf(seven); ++i) {
        table->actNextCard->trigger();
        Handle();
    }
    ASSERT_EQ(table->ActiveCard, seven);
    table->actPlayCard->trigger();
    Handle();
    EXPECT_EQ(TableHolder->Cards[TableHolder->Count - 1], seven);
    EXPECT_LT(hand.IndexOf(seven), 0);

    // The hand has closed up: the card that slid into the seven's place is
    // not chosen, and Enter does nothing until a card is.
    CardGame.State = gsAttack;
    Attacker = 0;
    Defender = 1;
    ReadPosition();
    while (table->Animator.Busy())
        table->AnimTimerTimer();
    Handle();
    table->actPlayCard->trigger();
    EXPECT_FALSE(CardGame.ClickPending);
    table->actNextCard->trigger();
    Handle();
    EXPECT_EQ(table->ChosenCard, hand.Cards[0]) << "the walk starts afresh";
}

TEST_F(Review, ThePointerAndTheKeysMakeOneChoice)
{
    AnimateSelecting = false;
    LayHumanAdds();
    const TGamer& hand = *Gamers[0];
    const QPoint second = OnCard(hand.Cards[1]);
    table->FormMouseMove(second.x(), second.y());
    Handle();
    EXPECT_EQ(table->ChosenCard, hand.Cards[1]);
    table->actNextCard->trigger();
    Handle();
    EXPECT_EQ(table->ChosenCard, hand.Cards[2]) << "on from the card under the pointer";

    // The pointer moves onto another card: that one is chosen now, and the
    // keys' dashed frame is gone.
    const QPoint first = OnCard(hand.Cards[0]);
    table->FormMouseMove(first.x(), first.y());
    Handle();
    EXPECT_EQ(table->ChosenCard, hand.Cards[0]);
    EXPECT_EQ(table->DashedCard, -1);
    table->actPrevCard->trigger();
    Handle();
    EXPECT_EQ(table->ChosenCard, hand.Cards[0]) << "the first card has none before it";
}

TEST_F(Review, LeavingTheWindowLeavesNobodyAtTheMouse)
{
    // The pointer rests on a card that may go, with resting on own cards on;
    // it leaves the window before the second is out.
    AutoOnSelfFly = true;
    MouseStopDelay = 1;
    AnimateSelecting = false;
    LayHumanAdds();
    const TCard seven = C(3, 1);
    const TGamer& hand = *Gamers[0];
    clock.Now = 1000;
    const QPoint over = OnCard(seven);
    table->FormMouseMove(over.x(), over.y());
    Handle();
    ASSERT_EQ(table->ActiveCard, seven);

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(table->centralWidget(), &leave);
    Handle();
    EXPECT_EQ(table->ActiveCard, -1) << "no frame stays behind";
    EXPECT_NE(table->Pictures.Images[seven].pixel(0, 0), QColor(255, 0, 255).rgba());
    // Cards go on flying under the place the pointer left: nobody is there.
    table->AnimTimerTimer();
    EXPECT_FALSE(CardGame.MovePending);
    clock.Now = 1010;
    Handle();
    EXPECT_GE(hand.IndexOf(seven), 0) << "nothing is played by itself";
    EXPECT_EQ(TableHolder->Count, 2);
}

TEST_F(Review, TheStatusLineTakesTheNewLanguageAtOnce)
{
    struct TSpokenAgain {
        ~TSpokenAgain() { ForgetLanguage(); }
    } spokenAgain;
    LayHumanAdds();
    Seats[1].Name = "Fox";
    const QLabel* status = table->SBPanels[1];
    const struct {
        const char* language;
        const char* text;
    } steps[] = {{"en", "You attack Fox"}, {"ru", "Ты ходишь к игроку Fox"}, {"en", "You attack Fox"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.language);
        Language = step.language;
        CardGame.FollowOptions({});
        EXPECT_EQ(status->text().toStdString(), step.text);
        // The window hears of the language through its events: it stays.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        EXPECT_EQ(status->text().toStdString(), step.text);
    }
}

TEST_F(Review, BadgesCountTheCardsOfTheComputersTheDeckAndTheDiscardPile)
{
    Lay({C(0, 0), C(1, 2)}, {});
    const auto badge = [&](const char* name) { return table->findChild<QLabel*>(QString::fromLatin1(name)); };
    EXPECT_EQ(badge("bdLeft")->text(), QStringLiteral("6"));
    EXPECT_EQ(badge("bdRight")->text(), QStringLiteral("6"));
    EXPECT_EQ(badge("bdDeck")->text(), QString::number(Deck->Count));
    EXPECT_FALSE(badge("bdDiscard")->isVisibleTo(table.get())) << "nothing discarded yet";
    EXPECT_TRUE(badge("bdDeck")->isVisibleTo(table.get()));

    // A card on its way counts at once: the holders hand it over first.
    Deck->MoveCard(Deck->Count - 1, *Gamers[1]);
    table->FlushTable();
    EXPECT_EQ(badge("bdLeft")->text(), QStringLiteral("7"));
    EXPECT_EQ(badge("bdDeck")->text(), QString::number(Deck->Count));

    ShowCardCounts = false;
    table->FlushTable();
    for (const char* name : {"bdLeft", "bdRight", "bdDeck", "bdDiscard"})
        EXPECT_FALSE(badge(name)->isVisibleTo(table.get())) << name;
}

TEST_F(Review, TheGameLogWindowFollowsTheMovesAndANewGameEmptiesIt)
{
    Lay({C(0, 0), C(1, 2)}, {});
    Defender = 2;
    table->actGameLogExecute();
    ASSERT_NE(table->GameLogWindow, nullptr);
    const auto text = [&] { return table->GameLogWindow->Text->toPlainText(); };
    // Two cards of the table taken: the take's line counts them, in place.
    const TMove moves[] = {
        {1, TMoveKind::Lead, C(0, 1)}, {2, TMoveKind::GiveUp, NoCard}, {2, TMoveKind::Take, C(0, 1)},
        {2, TMoveKind::Take, C(0, 5)},
    };
    for (const TMove& move : moves)
        table->MoveMade(move, Position);
    EXPECT_EQ(text(), QStringLiteral("Бивис ходит ♠7\nБатхед не отбивается\nБатхед забирает 2 карты"));
    table->GameLogWindow->close();
    table->MoveMade({1, TMoveKind::Lead, C(1, 3)}, Position);
    table->actGameLogExecute();
    EXPECT_TRUE(text().endsWith(QStringLiteral("Бивис ходит ♣9"))) << "what came while it was closed is there";

    table->GameStarted();
    EXPECT_EQ(text(), QString());

    // Its place is saved with the settings and taken by the next run's window.
    table->GameLogWindow->setGeometry(40, 50, 320, 380);
    table->SaveSettings();
    EXPECT_EQ(QRect(LogWindowLeft, LogWindowTop, LogWindowWidth, LogWindowHeight), QRect(40, 50, 320, 380));
    table.reset();
    table = std::make_unique<TCardTable>();
    table->Settings = {folder.File("kavenda3.INI"), ""};
    ASSERT_TRUE(table->FormShow());
    table->actGameLogExecute();
    EXPECT_EQ(table->GameLogWindow->geometry(), QRect(40, 50, 320, 380));
}

TEST_F(Review, TheLastBoutShowsEachPairTheCardsThrownInAndWhereTheyWent)
{
    TBoutRecord bout;
    bout.Attacker = 1;
    bout.Defender = 0;
    bout.Pairs = {{C(0, 1), C(0, 4), 1}, {C(3, 1), NoCard, 2}};
    bout.ThrownIn = {{C(2, 1), 2}};
    bout.Taken = true;
    Seats[0].Name = "Петя";
    EXPECT_EQ(TLastBoutDlg::Describe(bout), QStringLiteral("Бивис ходил, Петя отбивался.\n♠7 покрыта ♠10\n♥7 не "
                                                           "покрыта\nПодкинуто вдогонку: ♦7\nКарты забрал Петя."));

    TLastBoutDlg none(table.get(), table->GameLog, table->Pictures.Faces);
    EXPECT_EQ(none.Heading->text(), QStringLiteral("В этой игре ещё не сыгран ни один кон."));

    Lay({C(0, 0)}, {});
    TRulesState answered;
    answered.Defender = 2;
    for (const TMove& move : {TMove{1, TMoveKind::Lead, C(1, 1)}, TMove{2, TMoveKind::Cover, C(1, 6)},
                              TMove{1, TMoveKind::Pass, NoCard}, TMove{0, TMoveKind::Pass, NoCard},
                              TMove{2, TMoveKind::Discard, C(1, 1)}, TMove{2, TMoveKind::Discard, C(1, 6)}})
        table->MoveMade(move, answered);
    TLastBoutDlg last(table.get(), table->GameLog, table->Pictures.Faces);
    EXPECT_EQ(last.Heading->text(), QStringLiteral("Бивис ходил, Батхед отбивался."));
    EXPECT_EQ(last.Ending->text(), QStringLiteral("Карты ушли в отбой."));
}

TEST_F(Review, TheRingShowsTheLastSecondOfARestThatWillAct)
{
    Lay({C(0, 0), C(1, 2)}, {C(3, 4)});
    CardGame.State = gsAttack;
    Leader = Attacker = 0;
    Defender = 1;
    ReadPosition();
    MouseStopDelay = 2;
    const std::int32_t start = 3000 * 1000;
    clock.SetMilliseconds(start);
    // Resting on the discard pile while there is a card on the table: a pass.
    const TRect& pile = Discard->Area;
    CardGame.HandleMouseMove(-1, (pile.Left + pile.Right) / 2, (pile.Top + pile.Bottom) / 2);
    table->Pointer = {200, 300};

    const struct {
        int elapsed;
        bool shown;
        double progress;
    } moments[] = {{0, false, 0}, {900, false, 0}, {1000, true, 0}, {1250, true, 0.25}, {1900, true, 0.9}};
    for (const auto& m : moments) {
        SCOPED_TRACE(m.elapsed);
        clock.SetMilliseconds(start + m.elapsed);
        table->WatchHover();
        EXPECT_EQ(table->Ring->isVisibleTo(table.get()), m.shown);
        if (m.shown) {
            EXPECT_NEAR(table->Ring->Progress, m.progress, 1e-9);
            EXPECT_EQ(table->Ring->Word, QStringLiteral("Пас"));
            EXPECT_GT(table->Ring->x(), 200) << "beside the pointer, not under it";
        }
    }
    ShowHoverCountdown = false;
    table->WatchHover();
    EXPECT_FALSE(table->Ring->isVisibleTo(table.get()));
    EXPECT_FALSE(table->RingTimer->isActive()) << "nothing is watched with the ring switched off";
}

TEST_F(Review, TheRulesSayTheDealAndTheRestAsTheSettingsHaveThem)
{
    mGamerCard = 8;
    ZaRazStart = 2;
    MouseStopDelay = 3;
    TRulesDlg rules(table.get());
    const QString text = rules.Text->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("по 8 карт, порциями по 2"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("задержалась 3 с")));
    for (const char* key : {"F3", "F4", "Backspace", "Пробел"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(key))) << key;
    EXPECT_EQ(table->actRules->text(), QStringLiteral("Правила игры"));
}

}  // namespace
