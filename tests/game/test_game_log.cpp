// The game log: the move records of a game as the lines a player reads, the
// last bout as it lay, and never a word about a card dealt face down.
#include <regex>
#include <set>

#include "EngineFixture.h"
#include "support/HeadlessPerson.h"
#include "engine/untGameLog.h"

namespace {

using person::ClickForTheHuman;

// Cards by name, suit * 9 + rank.
constexpr TCard S6 = 0, S7 = 1, S8 = 2, S9 = 3, S10 = 4;
// Cards are numbered suit * 9 + rank, so 9 is rank 0 of suit 1. The suit indexes SuitSymbols,
// which gives ♣.
constexpr TCard C6 = 9;
constexpr TCard D6 = 18, D7 = 19, DA = 26;
constexpr TCard H7 = 28, HA = 35;

// The symbols in suit order 0 to 3. Every card name begins with one of them, so a line without any
// of them names no card.
constexpr std::array<std::string_view, 4> SuitSymbols{"♠", "♣", "♦", "♥"};

// Builds a move record. Kinds that carry no card, such as Pass and GiveUp, leave the card as
// NoCard; the seat is narrowed to the record's byte.
TMove M(int seat, TMoveKind kind, TCard card = NoCard)
{
    return TMove{static_cast<std::uint8_t>(seat), kind, card};
}

// Scans for each of the four suit symbols. This is how a line is checked to name no card without
// listing all 36 names.
bool NamesAnySuit(const std::string& line)
{
    for (const auto symbol : SuitSymbols)
        if (line.find(symbol) != std::string::npos)
            return true;
    return false;
}

// Records fed by hand: no game runs, so no holders exist and nobody can be
// seen leaving.
class GameLog : public ::testing::Test {
protected:
    TGameLog log;

    void SetUp() override
    {
        // Resets before naming the seats, so the reset cannot wipe the names. The reset in
        // TearDown keeps these names from reaching other tests.
        ResetProgramState();
        Seats[0].Name = "Вася";
        Seats[1].Name = "Бивис";
        Seats[2].Name = "Батхед";
    }
    void TearDown() override { ResetProgramState(); }

    // Records go in the given order. The log folds runs of takes, refills and discards, so the
    // order decides the lines.
    void Feed(std::initializer_list<TMove> moves)
    {
        for (const TMove& m : moves)
            log.Feed(m);
    }
    // Gives n records of one kind for one seat, with cards cycling 0, 1, 2 and wrapping after
    // CardCount. Being one unbroken run, they fold into a single counted line.
    void FeedMany(int seat, TMoveKind kind, int n)
    {
        for (int i = 0; i < n; ++i)
            log.Feed(M(seat, kind, static_cast<TCard>(i % CardCount)));
    }
};

// The name is the suit symbol and then the rank. For example, 31 = 3 * 9 + 4 has the same rank as
// S10 = 4, so it reads ♥10.
TEST(CardDisplayName, SuitSymbolThenRank)
{
    const struct {
        TCard Card;
        const char* Name;
    } cases[] = {
        {S6, "♠6"}, {S7, "♠7"}, {S9, "♠9"},  {S10, "♠10"}, {5, "♠В"},  {7, "♠К"},   {8, "♠Т"},
        {C6, "♣6"}, {15, "♣Д"}, {D6, "♦6"}, {23, "♦В"},   {DA, "♦Т"}, {31, "♥10"}, {HA, "♥Т"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CardDisplayName(c.Card), c.Name) << int(c.Card);
}

// Checks every ordered pair, 36 * 35 = 1260 of them. Both directions are covered, since either
// name might begin the other.
TEST(CardDisplayName, EveryCardHasItsOwnNameNoneThePrefixOfAnother)
{
    // The log's readers find a card in a line by its name, so no name may
    // hide inside another ("♠1" inside "♠10" would).
    for (int a = 0; a < CardCount; ++a)
        for (int b = 0; b < CardCount; ++b) {
            if (a == b)
                continue;
            const std::string na = CardDisplayName(static_cast<TCard>(a));
            const std::string nb = CardDisplayName(static_cast<TCard>(b));
            // rfind from position 0 looks only at the start, so it returns 0 exactly when nb
            // begins with na.
            EXPECT_NE(nb.rfind(na, 0), 0u) << na << " starts " << nb;
        }
}

// Numbers ending in 1 (except 11) take one form, those ending in 2 to 4 (except 12 to 14) take
// another, and the rest take the third. 11, 12 and 14 check the teen exceptions, and 21 and 22 to
// 24 check the repeat.
TEST_F(GameLog, CountsOfCardsTakeTheRussianPlural)
{
    const struct {
        int N;
        const char* Words;
    } cases[] = {
        {1, "1 карту"},   {2, "2 карты"},   {3, "3 карты"},   {4, "4 карты"},   {5, "5 карт"},
        {10, "10 карт"},  {11, "11 карт"},  {12, "12 карт"},  {14, "14 карт"},  {20, "20 карт"},
        {21, "21 карту"}, {22, "22 карты"}, {24, "24 карты"}, {25, "25 карт"},  {36, "36 карт"},
    };
    for (const auto& c : cases) {
        // Cleared between the two kinds. Otherwise the take line would still be there and the
        // single-line expectation would fail.
        log.Clear();
        FeedMany(1, TMoveKind::Take, c.N);
        EXPECT_EQ(log.Lines(), std::vector<std::string>{std::string("Бивис забирает ") + c.Words}) << c.N;
        log.Clear();
        FeedMany(2, TMoveKind::Refill, c.N);
        EXPECT_EQ(log.Lines(), std::vector<std::string>{std::string("Батхед добирает ") + c.Words}) << c.N;
    }
}

TEST_F(GameLog, ABoutWithATakeAThrowInAndThenADiscard)
{
    // The opening deal: three cards at a time, round the table twice.
    for (int portion = 0; portion < 2; ++portion)
        for (int seat = 0; seat < 3; ++seat)
            FeedMany(seat, TMoveKind::Refill, 3);
    // Вася leads, Бивис covers, Вася adds a card, Бивис gives up, Батхед
    // throws one in and Бивис takes what lies on the table.
    Feed({M(0, TMoveKind::Lead, S7), M(1, TMoveKind::Cover, S9), M(0, TMoveKind::Lead, H7), M(1, TMoveKind::GiveUp),
          M(2, TMoveKind::ThrowIn, D7), M(0, TMoveKind::Pass), M(2, TMoveKind::Pass)});
    // Passes do not end a bout. Only the first take or discard record closes it.
    EXPECT_FALSE(log.HasLastBout()) << "the bout is still on the table";
    // The table is taken one card per record. The three records fold into one line counting 4,
    // because D7 was thrown in to the taker and has no Take record of its own.
    Feed({M(1, TMoveKind::Take, H7), M(1, TMoveKind::Take, S9), M(1, TMoveKind::Take, S7)});
    ASSERT_TRUE(log.HasLastBout());
    // Attacker 0, defender 1, and pairs of attack card, cover and the seat that laid the attack.
    // H7 stays uncovered because Бивис gave up, and D7 is kept among the throw-ins rather than the
    // pairs.
    const TBoutRecord taken{0, 1, {{S7, S9, 0}, {H7, NoCard, 0}}, {{D7, 2}}, true};
    EXPECT_EQ(log.LastBout(), taken);

    // The hands are filled up, Батхед leads and Вася beats it.
    Feed({M(0, TMoveKind::Refill, C6), M(0, TMoveKind::Refill, S6), M(2, TMoveKind::Refill, S8),
          M(2, TMoveKind::Lead, D6), M(0, TMoveKind::Cover, DA)});
    // A new bout in progress does not replace the last finished one.
    EXPECT_EQ(log.LastBout(), taken) << "the last bout stays until the next one ends";
    // Discards also come one card per record, and the run becomes a single "Бито".
    Feed({M(2, TMoveKind::Pass), M(1, TMoveKind::Pass), M(0, TMoveKind::Discard, DA), M(0, TMoveKind::Discard, D6)});

    // A run of refills gives one line per seat, in the order each seat first appears, with all of
    // that seat's cards in the run. So the two interleaved portions make one line of 6 each.
    const std::vector<std::string> expected{
        "Вася добирает 6 карт",
        "Бивис добирает 6 карт",
        "Батхед добирает 6 карт",
        "Вася ходит ♠7",
        "Бивис кроет ♠7 ♠9",
        "Вася подкидывает ♥7",
        "Бивис не отбивается",
        "Батхед подкидывает ♦7",
        "Вася: пас",
        "Батхед: пас",
        "Бивис забирает 4 карты",
        "Вася добирает 2 карты",
        "Батхед добирает 1 карту",
        "Батхед ходит ♦6",
        "Вася кроет ♦6 ♦Т",
        "Батхед: пас",
        "Бивис: пас",
        "Бито",
    };
    EXPECT_EQ(log.Lines(), expected);
    ASSERT_TRUE(log.HasLastBout());
    // Батхед is the attacker and Вася the defender. The pair carries seat 2; there are no
    // throw-ins, and the bout was not taken.
    EXPECT_EQ(log.LastBout(), (TBoutRecord{2, 0, {{D6, DA, 2}}, {}, false}));
}

// Both attacks lie uncovered when the covers come. Each cover goes to the earliest attack still
// bare, so S9 takes S7 and S10 takes S8.
TEST_F(GameLog, ACoverBeatsTheEarliestUncoveredAttackCard)
{
    // A Lead from a different seat while cards lie on the table is written as a throw-in. A single
    // discard record is enough to close the bout.
    Feed({M(0, TMoveKind::Lead, S7), M(2, TMoveKind::Lead, S8), M(1, TMoveKind::Cover, S9),
          M(1, TMoveKind::Cover, S10), M(1, TMoveKind::Discard, S7)});
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Вася ходит ♠7", "Батхед подкидывает ♠8", "Бивис кроет ♠7 ♠9",
                                                    "Бивис кроет ♠8 ♠10", "Бито"}));
    EXPECT_EQ(log.LastBout(), (TBoutRecord{0, 1, {{S7, S9, 0}, {S8, S10, 2}}, {}, false}));
}

// The second argument to Feed is the engine's defender. Each case gives a wrong one, and the log
// must take the seat that answers instead.
TEST_F(GameLog, TheDefenderIsTheSeatThatAnswersWhateverTheEngineSaid)
{
    // A stale defender from the rules gives way to the seat that covers,
    // gives up or takes.
    const struct {
        std::initializer_list<TMove> Moves;
        std::uint8_t Stale;
        std::uint8_t Defender;
    } cases[] = {
        {{M(0, TMoveKind::Lead, S7), M(2, TMoveKind::Cover, S9), M(2, TMoveKind::Discard, S9)}, 1, 2},
        {{M(0, TMoveKind::Lead, S7), M(1, TMoveKind::GiveUp), M(1, TMoveKind::Take, S7)}, 2, 1},
        {{M(2, TMoveKind::Lead, S7), M(0, TMoveKind::Take, S7)}, 1, 0},
    };
    for (const auto& c : cases) {
        log.Clear();
        for (const TMove& m : c.Moves)
            log.Feed(m, c.Stale);
        ASSERT_TRUE(log.HasLastBout());
        EXPECT_EQ(log.LastBout().Defender, c.Defender);
    }
}

// Each take and each run of refills is its own line. Refills are grouped per seat within the run:
// seat 2's two cards come before seat 0's one.
TEST_F(GameLog, SeparateTakesAndDealsAreSeparateLines)
{
    Feed({M(1, TMoveKind::Lead, S7), M(2, TMoveKind::Take, S7), M(2, TMoveKind::Refill, S8), M(0, TMoveKind::Refill, S9),
          M(2, TMoveKind::Refill, S10), M(0, TMoveKind::Lead, S6), M(1, TMoveKind::Take, S6),
          M(1, TMoveKind::Refill, C6)});
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Бивис ходит ♠7", "Батхед забирает 1 карту",
                                                    "Батхед добирает 2 карты", "Вася добирает 1 карту",
                                                    "Вася ходит ♠6", "Бивис забирает 1 карту",
                                                    "Бивис добирает 1 карту"}));
    EXPECT_EQ(log.LastBout(), (TBoutRecord{0, 1, {{S6, NoCard, 0}}, {}, true}));
}

// 36 refills in a single run, round the three seats, give three lines of 12 cards each, and none
// of them names a card.
TEST_F(GameLog, ADealNeverNamesACard)
{
    for (int c = 0; c < CardCount; ++c)
        log.Feed(M(c % 3, TMoveKind::Refill, static_cast<TCard>(c)));
    ASSERT_EQ(log.Lines().size(), 3u);
    for (const std::string& line : log.Lines()) {
        EXPECT_FALSE(NamesAnySuit(line)) << line;
        EXPECT_NE(line.find("добирает 12 карт"), std::string::npos) << line;
    }
}

// Clear drops both the last bout and the bout in progress. The S8 lead made before it must not
// join the S9 bout that follows.
TEST_F(GameLog, ClearForgetsTheGame)
{
    Feed({M(0, TMoveKind::Lead, S7), M(1, TMoveKind::Take, S7), M(2, TMoveKind::Lead, S8)});
    ASSERT_TRUE(log.HasLastBout());
    log.Clear();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(log.HasLastBout());
    log.Feed(M(2, TMoveKind::Lead, S9));
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Батхед ходит ♠9"}) << "the unfinished bout is gone too";
    log.Feed(M(0, TMoveKind::Take, S9));
    EXPECT_EQ(log.LastBout(), (TBoutRecord{2, 0, {{S9, NoCard, 2}}, {}, true}));
}

// An empty name falls back to the seat's entry in DefaultNames.
TEST_F(GameLog, AnUnnamedSeatIsWrittenUnderItsBuiltInName)
{
    Seats[0].Name.clear();
    log.Feed(M(0, TMoveKind::Pass));
    EXPECT_EQ(log.Lines(), std::vector<std::string>{std::string(DefaultNames[0]) + ": пас"});
}

// --- With the engine: the log fed as each move is made ---

class TLogTable : public THeadlessTable {
public:
    TGameLog Log;
    std::function<void(const TMove&)> Before, After;
    // The base class records the move first, then Before sees the move before the log, then the
    // log is fed with the engine's defender, and then After runs. The test hooks depend on this
    // order.
    void MoveMade(const TMove& move, const TRulesState& after) override
    {
        THeadlessTable::MoveMade(move, after);
        if (Before)
            Before(move);
        Log.Feed(move, after.Defender);
        if (After)
            After(move);
    }
};

class GameLogEngine : public EngineTest {
protected:
    TLogTable logTable;

    void SetUp() override
    {
        EngineTest::SetUp();
        // The engine reports its moves to this table, so the log is fed as each move is made.
        CardTable = &logTable;
        Seats[1].Name = "Бивис";
        Seats[2].Name = "Батхед";
    }
    void TearDown() override
    {
        ExpectWithinMoveBound(logTable);
        EngineTest::TearDown();
    }
    const std::vector<std::string>& Lines() const { return logTable.Log.Lines(); }
};

// Suit index 3, the ♥ of SuitSymbols, passed to Lay as trump.
constexpr int Hearts = 3;

TEST_F(GameLogEngine, AnEmptyHandLeavesTheGameOnlyOnceTheDeckIsEmpty)
{
    // Вася leads his last card.
    Lay({{{S7}, {S9, S10}, {C6}}}, {D6}, Hearts, 0, 1);
    CardGame.Attack(0, Pos(0, S7));
    // With D6 still in the deck, an empty hand does not mean leaving.
    EXPECT_EQ(Lines(), std::vector<std::string>{"Вася ходит ♠7"}) << "he is dealt again from the deck";

    logTable.Log.Clear();
    // Same hand, but the deck is empty, so playing the last card takes him out at once.
    Lay({{{S7}, {S9, S10}, {C6}}}, {}, Hearts, 0, 1);
    CardGame.Attack(0, Pos(0, S7));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Вася ходит ♠7", "Вася вышел из игры"}));
    CardGame.Defend(1, Pos(1, S9));
    // The leave line is written once. Further moves do not repeat it.
    EXPECT_EQ(Lines().size(), 3u) << "nobody leaves twice";
    // Out of cards, Вася is passed for: he has left, and that is no move of his.
    ASSERT_EQ(CardGame.State, gsAttack);
    // A position of -1 plays no card. The engine records a Pass for the seat that has left, and
    // the log leaves it out.
    CardGame.Attack(0, -1);
    ASSERT_EQ(logTable.Moves.back(), M(0, TMoveKind::Pass)) << "the engine passes for him";
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Вася ходит ♠7", "Вася вышел из игры", "Бивис кроет ♠7 ♠9"}));
}

TEST_F(GameLogEngine, NobodyLeavesWhileTheHandsAreDealt)
{
    // A deal that gives the whole deck to one seat empties the deck while
    // the others still hold nothing: they have not left, they were never in.
    std::vector<TCard> all;
    for (int c = 0; c < CardCount; ++c)
        all.push_back(static_cast<TCard>(c));
    // MoveMade is called directly rather than through the engine. All 36 cards go to seat 0 while
    // seats 1 and 2 hold nothing and the deck is empty.
    Lay({{all, {}, {}}}, {}, Hearts, 0, 1);
    for (const TCard c : all)
        logTable.MoveMade(M(0, TMoveKind::Refill, c), Position);
    EXPECT_EQ(Lines(), std::vector<std::string>{"Вася добирает 36 карт"});
}

// Бивис covers with his only card. If the bout is discarded he is out, but if he takes it he gains
// 2 cards, so there is no leave line.
TEST_F(GameLogEngine, ADefenderWithNoCardsLeftLeavesOnlyWhenTheTableIsNotHis)
{
    const struct {
        bool Take;
        std::vector<std::string> Ending;
    } cases[] = {
        {false, {"Бито", "Бивис вышел из игры"}},
        {true, {"Бивис забирает 2 карты"}},
    };
    for (const auto& c : cases) {
        logTable.Log.Clear();
        Lay({{{S7, HA}, {S9}, {C6}}}, {}, Hearts, 0, 1);
        CardGame.Attack(0, Pos(0, S7));
        CardGame.Defend(1, Pos(1, S9));
        EXPECT_EQ(Lines(), (std::vector<std::string>{"Вася ходит ♠7", "Бивис кроет ♠7 ♠9"}))
            << "he may still take the table he covered with his last card";
        // True takes the table and false discards it.
        CardGame.TakeOrDiscard(1, c.Take);
        std::vector<std::string> expected{"Вася ходит ♠7", "Бивис кроет ♠7 ♠9"};
        expected.insert(expected.end(), c.Ending.begin(), c.Ending.end());
        EXPECT_EQ(Lines(), expected) << c.Take;
        ASSERT_TRUE(logTable.Log.HasLastBout());
        EXPECT_EQ(logTable.Log.LastBout(), (TBoutRecord{0, 1, {{S7, S9, 0}}, {}, c.Take}));
    }
}


// Sums the numbers in lines like " забирает 4 карты". "карт" begins all three plural forms, so one
// pattern fits them all.
int CountedCards(const std::vector<std::string>& lines, const char* verb)
{
    const std::regex pattern(std::string(" ") + verb + " ([0-9]+) карт");
    int total = 0;
    for (const std::string& line : lines) {
        std::smatch m;
        if (std::regex_search(line, m, pattern))
            total += std::stoi(m[1]);
    }
    return total;
}

// Counts the lines that contain the words anywhere.
int LinesWith(const std::vector<std::string>& lines, std::string_view words)
{
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(words) != l.npos; }));
}

TEST_F(GameLogEngine, WholeGamesAreToldMoveByMoveAndNoHiddenCardIsNamed)
{
    constexpr int games = 6;
    int gamesEnded = 0, boutsEnded = 0, leaves = 0;
    std::set<TCard> faceUp;          // cards that have lain open on the table this game
    std::vector<TMove> moves;        // this game's records
    std::set<TCard> tableAtEnd;      // the table as the bout ended
    bool ending = false;
    int passesInGame = 0;

    logTable.OnProcessMessages = ClickForTheHuman;
    // By the first end record the engine has already moved m.Card off the table, so it is put back
    // next to the cards still lying there.
    logTable.Before = [&](const TMove& m) {
        const bool ends = m.Kind == TMoveKind::Take || m.Kind == TMoveKind::Discard;
        // ending marks that the previous record was also a take or discard. Only the first of a
        // run closes a bout.
        if (ends && !ending) {
            // The first card has just left the table; the rest still lie there.
            tableAtEnd = {m.Card};
            for (int p = 0; p < TableHolder->Count; ++p)
                tableAtEnd.insert(TableHolder->Cards[p]);
        }
    };
    logTable.After = [&](const TMove& m) {
        const TGameLog& log = logTable.Log;
        moves.push_back(m);
        // A seat out of the game (no cards, no deck) is passed for, and that
        // is no move of his.
        if (m.Kind == TMoveKind::Pass && (Gamers[m.Seat]->Count > 0 || Deck->Count > 0))
            ++passesInGame;
        if (m.Kind == TMoveKind::Lead || m.Kind == TMoveKind::Cover || m.Kind == TMoveKind::ThrowIn)
            faceUp.insert(m.Card);
        // Every line is checked after every move. Any card named must have lain face up this game.
        // The name test above ensures find cannot match a shorter name inside a longer one.
        for (const std::string& line : log.Lines()) {
            ASSERT_FALSE(line.empty());
            for (int c = 0; c < CardCount; ++c) {
                if (line.find(CardDisplayName(static_cast<TCard>(c))) != std::string::npos) {
                    ASSERT_TRUE(faceUp.count(static_cast<TCard>(c))) << line << ": never seen face up";
                }
            }
            if (line.find("добирает") != std::string::npos) {
                ASSERT_FALSE(NamesAnySuit(line)) << line;
            }
        }
        const bool ends = m.Kind == TMoveKind::Take || m.Kind == TMoveKind::Discard;
        if (ends && !ending) {
            ++boutsEnded;
            ASSERT_TRUE(log.HasLastBout());
            const TBoutRecord& bout = log.LastBout();
            EXPECT_EQ(bout.Taken, m.Kind == TMoveKind::Take);
            // The engine's Leader and Defender at the bout's first end record must match what the
            // log kept.
            EXPECT_EQ(bout.Attacker, Leader);
            EXPECT_EQ(bout.Defender, Defender);
            std::set<TCard> laid;
            for (const auto& pair : bout.Pairs) {
                laid.insert(pair.Attack);
                if (pair.Cover != NoCard)
                    laid.insert(pair.Cover);
                else
                    EXPECT_TRUE(bout.Taken) << "an uncovered card only when the table is taken";
                EXPECT_NE(pair.Seat, bout.Defender);
            }
            // The pairs must hold exactly the cards that lay on the table as the bout ended.
            EXPECT_EQ(laid, tableAtEnd);
            for (const auto& thrown : bout.ThrownIn)
                EXPECT_GE(Gamers[bout.Defender]->IndexOf(thrown.Card), 0) << "thrown in to the taker";
            EXPECT_TRUE(bout.ThrownIn.empty() || bout.Taken);
        }
        ending = ends;
    };
    // Answers every other dialog with Ok. At game over it checks the game's totals, resets the
    // per-game state, and answers Yes to play again until six games are done.
    logTable.Answerer = [&](const TShownMessage& msg) {
        if (msg.Caption != "Игра завершена")
            return TModalResult::Ok;
        const std::vector<std::string>& lines = logTable.Log.Lines();
        auto count = [&](TMoveKind kind) {
            return static_cast<int>(std::count_if(moves.begin(), moves.end(), [&](const TMove& m) { return m.Kind == kind; }));
        };
        // One line per move, and the folded ones add up to their records.
        EXPECT_EQ(LinesWith(lines, " ходит ") + LinesWith(lines, " подкидывает "),
                  count(TMoveKind::Lead) + count(TMoveKind::ThrowIn));
        EXPECT_EQ(LinesWith(lines, " кроет "), count(TMoveKind::Cover));
        EXPECT_EQ(LinesWith(lines, ": пас"), passesInGame);
        EXPECT_EQ(LinesWith(lines, " не отбивается"), count(TMoveKind::GiveUp));
        // Every card thrown in goes to a taker.
        EXPECT_EQ(CountedCards(lines, "забирает"), count(TMoveKind::Take) + count(TMoveKind::ThrowIn));
        EXPECT_EQ(CountedCards(lines, "добирает"), count(TMoveKind::Refill));
        // Each Refill takes one card out of the deck, so refills equal 36 minus what is left.
        EXPECT_EQ(count(TMoveKind::Refill), CardCount - Deck->Count) << "every dealt card is counted";
        // Everybody but the loser has left, each once.
        for (int seat = 0; seat < 3; ++seat) {
            const int left = LinesWith(lines, Seats[seat].Name + " вышел из игры");
            // Each seat except Loser must leave exactly once.
            EXPECT_EQ(left, seat == Loser ? 0 : 1) << Seats[seat].Name;
            leaves += left;
        }
        logTable.Log.Clear();
        faceUp.clear();
        moves.clear();
        ending = false;
        passesInGame = 0;
        return ++gamesEnded < games ? TModalResult::Yes : TModalResult::No;
    };
    CardGame.Play();
    CardGame.Finish();
    EXPECT_EQ(gamesEnded, games);
    EXPECT_GT(boutsEnded, games * 3);
    EXPECT_GE(leaves, games * 2);
}

// The count in the take's line, after the record just fed, and the seat it
// names; -1 when no line says so.
int TakenInLastTake(const std::vector<std::string>& lines, const std::string& name)
{
    // Anchored at the start, capturing name and count. Searching from the newest line, the first
    // take found decides; if it names another seat the result is -1.
    const std::regex pattern("^(.*) забирает ([0-9]+) карт");
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        std::smatch m;
        if (std::regex_search(*line, m, pattern))
            return m[1] == name ? std::stoi(m[2]) : -1;
    }
    return -1;
}

// Whether the line is about the seat: it begins with the seat's name.
bool About(const std::string& line, const std::string& name)
{
    // The name must be followed by a space or a colon, as in "Вася: пас". A line that merely
    // begins with the same letters as the name is not counted.
    return line.rfind(name + " ", 0) == 0 || line.rfind(name + ":", 0) == 0;
}

TEST_F(GameLogEngine, EveryTakeCountsWhatTheHandGainedAndNobodyIsHeardFromAfterLeaving)
{
    constexpr int seeds = 6, gamesPerSeed = 8;
    int takes = 0, takesWithThrowIns = 0, gamesEnded = 0, leavesChecked = 0;
    int handAtGiveUp = -1;  // the defender's hand as he gave up, -1 before
    int handBeforeTake = -1;  // the taker's hand before the table became his
    int thrownIn = 0;
    logTable.OnProcessMessages = ClickForTheHuman;
    logTable.After = [&](const TMove& m) {
        const int hand = Gamers[m.Seat]->Count;
        // GiveUp keeps the defender's hand size, and ThrowIn counts the cards thrown in. Pass and
        // Take keep the state, and any other move starts over.
        switch (m.Kind) {
        case TMoveKind::GiveUp:
            handAtGiveUp = hand;
            break;
        case TMoveKind::ThrowIn:
            ++thrownIn;
            break;
        case TMoveKind::Pass:
        case TMoveKind::Take:
            break;
        default:
            handAtGiveUp = -1;
            thrownIn = 0;
        }
        // Anything but a Take ends a run of takes, so the next Take starts a new count.
        if (m.Kind != TMoveKind::Take) {
            handBeforeTake = -1;
            return;
        }
        if (handBeforeTake < 0) {
            // The first card of the table has just gone into his hand.
            handBeforeTake = handAtGiveUp >= 0 ? handAtGiveUp : hand - 1;
            ++takes;
            if (thrownIn > 0)
                ++takesWithThrowIns;
        }
        // Checked after every Take record, so the folded line's count must grow in step with his
        // hand.
        ASSERT_EQ(TakenInLastTake(logTable.Log.Lines(), Seats[m.Seat].Name), hand - handBeforeTake)
            << Seats[m.Seat].Name << " took the table with " << thrownIn << " thrown in";
    };
    logTable.Answerer = [&](const TShownMessage& msg) {
        if (msg.Caption != "Игра завершена")
            return TModalResult::Ok;
        const std::vector<std::string>& lines = logTable.Log.Lines();
        for (int seat = 0; seat < 3; ++seat) {
            const std::string& name = Seats[seat].Name;
            const auto left = std::find(lines.begin(), lines.end(), name + " вышел из игры");
            if (left == lines.end())
                continue;
            ++leavesChecked;
            // Once a seat's leave line appears, no later line may begin with its name.
            for (auto later = left + 1; later != lines.end(); ++later)
                EXPECT_FALSE(About(*later, name)) << *later << " after " << *left;
        }
        logTable.Log.Clear();
        // No on every eighth game ends Play, and the loop then moves on to the next seed.
        return ++gamesEnded % gamesPerSeed != 0 ? TModalResult::Yes : TModalResult::No;
    };
    for (int seed = 1; seed <= seeds; ++seed) {
        TSeededRandom seeded(seed);
        // Each seed gives a repeatable run of games. The fixture's own random source is put back
        // after the run.
        SetRandomSource(&seeded);
        CardGame.Play();
        CardGame.Finish();
        SetRandomSource(&random);
    }
    EXPECT_EQ(gamesEnded, seeds * gamesPerSeed);
    // Fewer takes with throw-ins than games played would leave the throw-in counting barely
    // exercised.
    EXPECT_GT(takesWithThrowIns, seeds * gamesPerSeed) << "too few takes with throw-ins: the test shows little";
    EXPECT_GT(takes, takesWithThrowIns);
    EXPECT_GE(leavesChecked, seeds * gamesPerSeed * 2);
}

}  // namespace
