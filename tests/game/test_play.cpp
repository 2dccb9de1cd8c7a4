// Whole games through the game loop: the human's clicks come through the
// same records the window fills, the play-again question is answered by a
// script, and the results land in the seat records.
#include "EngineFixture.h"
#include "support/HeadlessPerson.h"

namespace {

using person::ClickForTheHuman;

class Play : public EngineTest {
protected:
    int gamesToPlay = 1;
    int gamesEnded = 0;
    std::vector<std::string> questions;
    // The seat records as they were when the current game began.
    std::array<TGamerStat, 3> before{};
    std::function<void()> onQuestion;

    void SetUp() override
    {
        EngineTest::SetUp();
        table.OnProcessMessages = ClickForTheHuman;
        table.Answerer = [this](const TShownMessage& m) {
            if (m.Caption != "Игра завершена")
                return TModalResult::Ok;
            questions.push_back(m.Text);
            if (onQuestion)
                onQuestion();
            before = Seats;
            return ++gamesEnded < gamesToPlay ? TModalResult::Yes : TModalResult::No;
        };
        before = Seats;
    }
};

TEST_F(Play, EveryResultIsRecordedAsTheRulesSay)
{
    gamesToPlay = 40;
    int humanLosses = 0, computerLosses = 0;
    onQuestion = [&] {
        EXPECT_EQ(CardGame.State, gsOver);
        EXPECT_TRUE(table.LogoVisible) << "the title shows before the question";
        for (int seat = 0; seat < 3; ++seat)
            EXPECT_EQ(Seats[seat].Games, before[seat].Games + 1) << seat;
        if (Loser == NoSeat) {
            EXPECT_EQ(questions.back(), "Ничья!\rИграем еще?");
            for (int seat = 0; seat < 3; ++seat) {
                EXPECT_EQ(Seats[seat].Wins, before[seat].Wins);
                EXPECT_EQ(Seats[seat].Loses, before[seat].Loses);
            }
            return;
        }
        EXPECT_EQ(questions.back(), "Проиграл " + Seats[Loser].Name + "\rИграем еще?");
        (Loser == hHuman ? humanLosses : computerLosses)++;
        for (int seat = 0; seat < 3; ++seat) {
            const bool lost = seat == Loser;
            const bool won = !lost && Loser != hHuman;  // a win only when a computer lost
            EXPECT_EQ(Seats[seat].Loses, before[seat].Loses + (lost ? 1 : 0)) << seat;
            EXPECT_EQ(Seats[seat].Wins, before[seat].Wins + (won ? 1 : 0)) << seat;
        }
        // The loser's cards lie face up in a row along the top of the table.
        const TGamer& row = *Gamers[0];
        ASSERT_GT(row.Count, 0);
        for (int p = 0; p < row.Count; ++p) {
            const TCardSprite& sprite = CardSprites[row.Cards[p]];
            EXPECT_EQ(sprite.Flags, sfShown);
            EXPECT_EQ(sprite.Place.Top, 5);
            EXPECT_EQ(sprite.Holder, hTable);
        }
        EXPECT_EQ(Gamers[Loser]->Count, Loser == hHuman ? row.Count : 0);
        EXPECT_EQ(MaxHumanStep, 40) << "the wide step is only for the display";
    };
    CardGame.Play();
    EXPECT_EQ(gamesEnded, 40);
    EXPECT_EQ(table.RecordsKept, 40) << "every game's result is saved as soon as it is known";
    EXPECT_GT(humanLosses, 0);
    EXPECT_GT(computerLosses, 0);
    EXPECT_TRUE(GameRunning) << "after No the finished table stays until Finish";
    CardGame.Finish();
    EXPECT_FALSE(GameRunning);
    EXPECT_FALSE(Deck);
    EXPECT_EQ(table.Cursor, TCursor::Default);
    EXPECT_EQ(table.Totals, "Побед: " + std::to_string(Seats[0].Wins) + " Поражений: " +
                                std::to_string(Seats[0].Loses) + "\rИгр: 40 Рейтинг игрока: " +
                                std::to_string(PlayerRating(Seats[0])));
}

TEST_F(Play, AfterALossTheNextGameSaysWhoLeads)
{
    gamesToPlay = 12;
    std::vector<std::pair<int, std::string>> expected;
    onQuestion = [&] {
        if (Loser != NoSeat)
            expected.emplace_back(gamesEnded + 1, "Так как проиграл " + Seats[Loser].Name + " -\rходить будет " +
                                                      Seats[(Loser + 1) % 3].Name + "!");
    };
    CardGame.Play();
    ASSERT_FALSE(expected.empty());
    for (const auto& [game, text] : expected) {
        if (game >= gamesToPlay)
            continue;
        // The first notice after that game's question is the new leader's.
        int seenQuestions = 0;
        std::string firstNotice;
        for (const TShownMessage& m : table.Messages) {
            if (m.Caption == "Игра завершена")
                ++seenQuestions;
            else if (seenQuestions == game && firstNotice.empty())
                firstNotice = m.Text;
        }
        EXPECT_EQ(firstNotice, text) << "game " << game;
    }
}

TEST_F(Play, HandsThatDealNothingEndInADrawForEverybody)
{
    mGamerCard = 0;
    CardGame.Play();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "Ничья!\rИграем еще?");
    for (int seat = 0; seat < 3; ++seat) {
        EXPECT_EQ(Seats[seat].Games, 1) << seat;
        EXPECT_EQ(Seats[seat].Wins + Seats[seat].Loses, 0) << seat;
    }
}

// Whether, in the game being played, a card has been led after a bout
// ended: the hands have been filled up after that bout.
bool PlayGoesOnAfterABout(const std::vector<TMove>& moves)
{
    bool ended = false;
    for (const TMove& m : moves) {
        if (m.Kind == TMoveKind::Take || m.Kind == TMoveKind::Discard)
            ended = true;
        else if (ended && m.Kind == TMoveKind::Lead)
            return true;
    }
    return false;
}

bool OnlyDealt(const std::vector<TMove>& moves)
{
    return std::all_of(moves.begin(), moves.end(), [](const TMove& m) { return m.Kind == TMoveKind::Refill; });
}

TEST_F(Play, AbortsRecordALossOnlyOnceTheDeckHasRunOutInPlay)
{
    // A hand size of 12 deals the whole deck out at the start: the game has
    // only just begun. Its deck has run out in play once the hands have been
    // filled up after a bout.
    struct Case {
        const char* what;
        int handSize;
        std::function<bool(const std::vector<TMove>&)> when;  // abort once this holds
        bool penalty;
    };
    const auto started = [](const std::vector<TMove>&) { return CardGame.State == gsAttack; };
    const auto afterABout = [](const std::vector<TMove>& moves) {
        return PlayGoesOnAfterABout(moves) && Deck->Count == 0 && Gamers[0]->Count > 0;
    };
    const Case cases[] = {
        {"during the shuffle", 6, [](const std::vector<TMove>&) { return true; }, false},
        {"with cards in the deck", 6, started, false},
        {"once the deck is dealt out", 6,
         [](const std::vector<TMove>&) {
             return CardGame.State >= gsAttack && Deck->Count == 0 && Gamers[0]->Count > 0;
         },
         true},
        {"12 cards each, before anybody has moved", 12, started, false},
        {"12 cards each, as the opening deal ends", 12,
         [](const std::vector<TMove>& moves) {
             return CardGame.State == gsDealing && Deck->Count == 0 && OnlyDealt(moves);
         },
         false},
        {"12 cards each, after the first bout", 12, afterABout, true},
        {"12 cards each, the human gone out", 12,
         [](const std::vector<TMove>&) {
             return CardGame.State >= gsAttack && Deck->Count == 0 && Gamers[0]->Count == 0;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetProgramState();
        Seats[0].Name = "Вася";
        mGamerCard = c.handSize;
        table.Messages.clear();
        table.RecordsKept = 0;
        gamesEnded = 0;
        gamesToPlay = 50;  // until a game comes to the point of the abort
        bool aborted = false;
        std::array<TGamerStat, 3> atTheAbort{};
        int recordsAtTheAbort = 0;
        table.OnProcessMessages = [&] {
            if (!aborted && GameRunning && Deck && c.when(table.Moves)) {
                aborted = true;
                atTheAbort = Seats;
                recordsAtTheAbort = table.RecordsKept;
                CardGame.Aborted = true;
            } else if (!aborted) {
                ClickForTheHuman();
            }
        };
        table.Moves.clear();
        onQuestion = [&] { table.Moves.clear(); };  // the next game's moves follow
        CardGame.Play();
        ASSERT_TRUE(aborted) << "no game came to that point: the case shows nothing";
        EXPECT_EQ(CardGame.State, gsOver);
        EXPECT_EQ(table.Status, "Игра прервана пользователем");
        EXPECT_TRUE(table.LogoVisible);
        const bool warned = !table.Messages.empty() && table.Messages.back().Caption == "Предупреждение";
        EXPECT_EQ(warned, c.penalty);
        if (c.penalty) {
            EXPECT_EQ(table.Messages.back().Text,
                      "Вам засчитано поражение, поскольку\rВы прервали почти завершенную партию!");
            EXPECT_EQ(table.Messages.back().Icon, TMsgIcon::Information);
        }
        const int penalty = c.penalty ? 1 : 0;
        for (int seat = 0; seat < 3; ++seat)
            EXPECT_EQ(Seats[seat].Games, atTheAbort[seat].Games + penalty) << seat;
        EXPECT_EQ(Seats[0].Loses, atTheAbort[0].Loses + penalty);
        EXPECT_EQ(table.RecordsKept, recordsAtTheAbort + penalty);
        for (int seat = 1; seat < 3; ++seat) {
            EXPECT_EQ(Seats[seat].Wins, atTheAbort[seat].Wins) << seat;
            EXPECT_EQ(Seats[seat].Loses, atTheAbort[seat].Loses) << seat;
        }
        CardGame.Finish();
    }
}

TEST_F(Play, NoPenaltyForAbandoningAGameTheHumanHasGoneOutOf)
{
    // Games are played until one reaches the point where the deck is gone and
    // the human holds no cards: he can no longer lose, so walking away then
    // costs him nothing.
    gamesToPlay = 50;
    bool abandoned = false;
    std::array<TGamerStat, 3> atTheAbort{};
    table.OnProcessMessages = [&] {
        if (GameRunning && CardGame.State >= gsAttack && Deck->Count == 0 && Gamers[0]->Count == 0) {
            abandoned = true;
            atTheAbort = Seats;
            CardGame.Aborted = true;
        } else {
            ClickForTheHuman();
        }
    };
    CardGame.Play();
    ASSERT_TRUE(abandoned) << "no game came to that point: the test shows nothing";
    EXPECT_EQ(table.Status, "Игра прервана пользователем");
    for (const TShownMessage& m : table.Messages)
        EXPECT_NE(m.Caption, "Предупреждение") << m.Text;
    for (int seat = 0; seat < 3; ++seat) {
        EXPECT_EQ(Seats[seat].Games, atTheAbort[seat].Games) << seat;
        EXPECT_EQ(Seats[seat].Loses, atTheAbort[seat].Loses) << seat;
    }
    CardGame.Finish();
}

TEST_F(Play, AnAbortDuringTheOpeningDealLeavesNoLoser)
{
    Loser = hLeft;  // the result of an earlier game
    table.OnProcessMessages = [] {
        if (CardGame.State == gsDealing)
            CardGame.Aborted = true;
    };
    CardGame.Play();
    EXPECT_EQ(Loser, NoSeat);
    CardGame.Finish();

    // The next game chooses its leader by the lowest trump, as after a draw.
    table.Messages.clear();
    table.OnProcessMessages = ClickForTheHuman;
    CardGame.Play();
    ASSERT_FALSE(table.Messages.empty());
    EXPECT_EQ(table.Messages.front().Text.find("Так как проиграл"), std::string::npos)
        << table.Messages.front().Text;
    CardGame.Finish();
}

TEST_F(Play, AHumanOutOfCardsIsNeverLeftToPassByHand)
{
    // A person who clicks only when he has a card to play. Once the deck is
    // gone, a human whose last attack card was beaten (or whose defender gave
    // up) must pass by himself; the game must not wait for him.
    gamesToPlay = 30;
    int emptyHandedTurns = 0, waitingPasses = 0;
    bool stuck = false;
    table.OnProcessMessages = [&] {
        const bool emptyHanded = GameRunning && Gamers[0] && Gamers[0]->Count == 0 && CardGame.HumansTurn() &&
                                 (CardGame.State == gsAttack || CardGame.State == gsThrowIn);
        if (!emptyHanded) {
            waitingPasses = 0;
            ClickForTheHuman();
            return;
        }
        if (waitingPasses++ == 0)
            ++emptyHandedTurns;
        if (waitingPasses > 10) {
            stuck = true;
            CardGame.Aborted = true;
        }
    };
    CardGame.Play();
    EXPECT_FALSE(stuck) << "the game waited for a click from a human without cards: " << table.Status;
    EXPECT_EQ(gamesEnded, 30);
    EXPECT_GT(emptyHandedTurns, 0) << "no game came to that point: the test shows nothing";
    CardGame.Finish();
}

TEST_F(Play, TheLoopSleepsWhileTheHumanThinks)
{
    // Nobody clicks: after the computers have acted, every pass of the loop
    // handles nothing and must wait for an event instead of spinning.
    struct Sleepy : THeadlessTable {
        int waits = 0;
        void WaitForEvents(int ms) override
        {
            ++waits;
            lastDelay = ms;
            if (waits == 5)
                CardGame.Aborted = true;
        }
        int lastDelay = 0;
    } sleepy;
    CardTable = &sleepy;
    AutoOnFly = false;
    // Deal the human the lowest trump so that he leads and the computers wait.
    const std::array<std::vector<TCard>, 3> humanLeads{{
        {27, 0, 1, 2, 9, 10},
        {3, 4, 5, 12, 13, 14},
        {6, 7, 8, 15, 16, 17},
    }};
    std::vector<TCard> named;
    for (const auto& h : humanLeads)
        named.insert(named.end(), h.begin(), h.end());
    FixDeck(DeckFor(humanLeads, Others(named, 35)));
    CardGame.Play();
    EXPECT_EQ(sleepy.waits, 5);
    EXPECT_EQ(sleepy.lastDelay, -1) << "without hover clicks nothing is due until an event comes";
    EXPECT_EQ(TableHolder->Count, 0) << "the human never played";
}

TEST_F(Play, CountersStopAtTheirLargestValue)
{
    constexpr std::int32_t Max = INT32_MAX, Min = INT32_MIN;
    const struct {
        int seat;
        std::int32_t wins, loses, games;  // before the game
        int won, lost;                    // what UpdateStats is given
        std::int32_t winsAfter, losesAfter, gamesAfter;
    } cases[] = {
        {0, 0, 0, 0, 1, 0, 1, 0, 1},
        {1, 3, 4, 9, 0, 1, 3, 5, 10},
        {2, 3, 4, 9, 0, 0, 3, 4, 10},
        {0, Max - 1, 0, Max - 1, 1, 0, Max, 0, Max},
        {0, Max, 0, Max, 1, 0, Max, 0, Max},
        {1, 0, Max, Max, 0, 1, 0, Max, Max},
        {2, Max, Max, Max, 1, 1, Max, Max, Max},
        {0, 5, 3, Max, 0, 0, 5, 3, Max},
        {1, Max, 7, 9, 1, 0, Max, 7, 10},
        // Counters a hand-edited file made negative count up as any other.
        {2, Min, -1, Min, 1, 1, Min + 1, 0, Min + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "seat " << c.seat << ": " << c.wins << " wins, " << c.loses
                                        << " losses, " << c.games << " games + " << c.won << ", " << c.lost);
        const std::string name = Seats[c.seat].Name;
        Seats[c.seat].Wins = c.wins;
        Seats[c.seat].Loses = c.loses;
        Seats[c.seat].Games = c.games;
        CardGame.UpdateStats(c.seat, c.won, c.lost);
        EXPECT_EQ(Seats[c.seat].Wins, c.winsAfter);
        EXPECT_EQ(Seats[c.seat].Loses, c.losesAfter);
        EXPECT_EQ(Seats[c.seat].Games, c.gamesAfter);
        EXPECT_EQ(Seats[c.seat].Name, name);
    }
}

}  // namespace
