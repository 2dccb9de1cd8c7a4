// The player records: the rating, the order of the list, sorting, and the
// exchange between the seats and the list.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/untHeadlessTable.h"
#include "engine/untProgramState.h"
#include "players/untTop.h"
#include "base/untOptions.h"

// Readable failures: found by argument-dependent lookup, so it lives beside
// TGamerStat in the global namespace.
static void PrintTo(const TGamerStat& stat, std::ostream* os)
{
    *os << '{' << '"' << stat.Name << "\" pass \"" << stat.Pass << "\" " << stat.Wins << '/' << stat.Loses << '/'
        << stat.Games << '}';
}

namespace {

TGamerStat Rec(std::string name, int wins, int loses, int games, std::string pass = "")
{
    return TGamerStat{std::move(name), std::move(pass), wins, loses, games};
}

// Rows 1.. get the given records, the remaining rows are emptied.
void SetRows(const std::vector<TGamerStat>& rows)
{
    for (int row = 1; row <= TopSpareRow; ++row)
        TopRow(row) = row <= static_cast<int>(rows.size()) ? rows[row - 1] : TGamerStat{};
}

std::vector<std::string> ListNames()
{
    std::vector<std::string> names;
    for (int row = 1; row <= TopListRows; ++row)
        names.push_back(TopRow(row).Name);
    return names;
}

// What the records held when the tests started, before any test touched
// them: the state the program starts with.
TTopList StartRows;
std::array<TGamerStat, SeatCount> StartSeats;

class SnapshotStartState : public ::testing::Environment {
public:
    void SetUp() override
    {
        StartRows = TopList;
        StartSeats = Seats;
    }
};
[[maybe_unused]] ::testing::Environment* const startSnapshot =
    ::testing::AddGlobalTestEnvironment(new SnapshotStartState);

class Records : public ::testing::Test {
protected:
    THeadlessTable table;
    TWindowOps* previousTable = nullptr;

    void SetUp() override
    {
        ResetProgramState();
        previousTable = CardTable;
        CardTable = &table;
    }
    void TearDown() override
    {
        CardTable = previousTable;
        ResetProgramState();
    }
};

void ExpectStartState(const TTopList& rows, const std::array<TGamerStat, SeatCount>& seats)
{
    for (int i = 0; i < TopListSize; ++i)
        EXPECT_TRUE(rows[i].IsEmpty()) << "row " << i + 1;
    EXPECT_TRUE(seats[0].IsEmpty());
    EXPECT_EQ(seats[1], Rec("Бивис", 0, 0, 0));
    EXPECT_EQ(seats[2], Rec("Батхед", 0, 0, 0));
}

// ---------------------------------------------------------------------------

TEST(SeatsAtStart, HoldTheStartStateBeforeAnyTestRuns)
{
    ExpectStartState(StartRows, StartSeats);
}

using SeatsAndList = Records;

TEST_F(SeatsAndList, ResetRecordsRestoresTheStartState)
{
    for (int row = 1; row <= TopSpareRow; ++row)
        TopRow(row) = Rec("Игрок", row, 1, row + 1, "пароль");
    Seats[0] = Rec("Вася", 3, 2, 5, "x");
    Seats[1] = Rec("Кенни", 1, 0, 1);
    Seats[2] = Rec("", 4, 4, 8, "y");
    ResetRecords();
    ExpectStartState(TopList, Seats);
    EXPECT_EQ(std::string(DefaultNames[1]), Seats[1].Name);
    EXPECT_EQ(std::string(DefaultNames[2]), Seats[2].Name);
}

TEST_F(SeatsAndList, TopRowNumbersRowsFromOneToTheSpareRow)
{
    EXPECT_EQ(&TopRow(1), &TopList[0]);
    EXPECT_EQ(&TopRow(TopListRows), &TopList[9]);
    EXPECT_EQ(&TopRow(TopSpareRow), &TopList[10]);
    EXPECT_THROW(TopRow(0), std::out_of_range);
    EXPECT_THROW(TopRow(TopSpareRow + 1), std::out_of_range);
}

// ---------------------------------------------------------------------------

TEST(Rating, ExtendedPrecisionSteps)
{
    struct Case {
        int wins, loses, games, rating;
    };
    const Case cases[] = {
        {0, 0, 0, 0},     {3, 1, 0, 0},  // no games: no rating, whatever the counters say
        {2, 1, 3, 33},    {1, 2, 3, -34}, {0, 1, 3, -34}, {5, 0, 5, 100}, {0, 5, 5, -100},
        {1, 1, 2, 0},     {7, 3, 10, 40}, {2, 1, 2, 50},
        // t lands just below a whole number after rounding: one less than exact
        {0, 4, 5, -81},   {1, 0, 20, 4},  {0, 3, 5, -61},
        // the same steps in double precision give 14, 84 and -91 here
        {3, 0, 20, 15},   {21, 0, 25, 83}, {0, 9, 10, -90},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlayerRating(Rec("Игрок", c.wins, c.loses, c.games)), c.rating)
            << c.wins << " wins, " << c.loses << " losses, " << c.games << " games";
}

TEST(Rating, CountersAtTheirLimitsGiveADefinedRatingOfTheRightSign)
{
    // A hand-edited file can hold any 32-bit counters. The rating then stays
    // within 32 bits on the side it belongs to: it never wraps round to a
    // rating of the other sign, which would put the player at the wrong end
    // of the list.
    constexpr std::int32_t Max = INT32_MAX, Min = INT32_MIN;
    struct Case {
        std::int32_t wins, loses, games, rating;
    };
    const Case cases[] = {
        {Max, 0, Max, 100},     {0, Max, Max, -100},  {Max, Max, Max, 0},      {Max - 1, 0, Max, 99},
        {Max, 0, 1, Max},       {0, Max, 1, Min},     {Max, Min, 1, Max},      {Min, Max, 1, Min},
        {Max, Min, Max, 200},   {Min, Max, Max, -200}, {Max, 0, Min, -100},    {0, 0, Min, 0},
        {Min, Min, Min, 0},     {Max, Min, Min, -199}, {1, 0, Min, -1},        {Min, 0, 1, Min},
        {3, 1, -1, -200},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlayerRating(Rec("Игрок", c.wins, c.loses, c.games)), c.rating)
            << c.wins << " wins, " << c.loses << " losses, " << c.games << " games";
}

// ---------------------------------------------------------------------------

TEST(TopListOrder, ComesBefore)
{
    struct Case {
        const char* what;
        TGamerStat a, b;
        bool aFirst, bFirst;
    };
    const Case cases[] = {
        {"named before unnamed, whatever the rating", Rec("Я", 0, 5, 5), Rec("", 5, 0, 5), true, false},
        {"unnamed rows by rating", Rec("", 2, 0, 2), Rec("", 0, 1, 1), true, false},
        {"unnamed rows of equal rating are equal", Rec("", 1, 0, 1), Rec("", 2, 0, 2), false, false},
        {"higher rating first", Rec("Яна", 1, 0, 1), Rec("Аня", 9, 1, 10), true, false},
        // 0, 3, 5 is exactly -60 but rates -61 like 1, 15, 23: more wins decide
        {"ratings as rounded in extended precision", Rec("Аня", 0, 3, 5), Rec("Яна", 1, 15, 23), false, true},
        {"equal rating: more wins", Rec("Яна", 2, 0, 2), Rec("Аня", 1, 0, 1), true, false},
        {"equal rating and wins: fewer losses", Rec("Яна", 2, 0, 4), Rec("Аня", 2, 1, 2), true, false},
        {"games alone are no key", Rec("Яна", 0, 0, 3), Rec("Аня", 0, 0, 0), false, true},
        {"Latin before Cyrillic", Rec("Zorro", 1, 0, 1), Rec("Анна", 1, 0, 1), true, false},
        {"Ё (0xA8) before Е (0xC5)", Rec("Ёж", 1, 0, 1), Rec("Еж", 1, 0, 1), true, false},
        {"ё (0xB8) before я (0xFF), unlike in UTF-8", Rec("ёлка", 1, 0, 1), Rec("ящик", 1, 0, 1), true, false},
        {"№ (0xB9) before А (0xC0), unlike in UTF-8", Rec("№1", 1, 0, 1), Rec("Артём", 1, 0, 1), true, false},
        {"prefix before the longer name", Rec("Иван", 1, 0, 1), Rec("Иванов", 1, 0, 1), true, false},
        {"case counts: Я (0xDF) before а (0xE0)", Rec("Яна", 1, 0, 1), Rec("аня", 1, 0, 1), true, false},
        {"case counts in Latin", Rec("Ivan", 1, 0, 1), Rec("ivan", 1, 0, 1), true, false},
        // Ω has no Windows-1251 byte: the file keeps it as '?' (0x3F), and the
        // name sorts as kept, so that a list read back keeps its order.
        {"a letter the code page lacks sorts as its '?'", Rec("Ωmega", 1, 0, 1), Rec("Жанна", 1, 0, 1), true, false},
        {"'?' after the digits", Rec("7up", 1, 0, 1), Rec("Ωmega", 1, 0, 1), true, false},
        {"the same as the name the file keeps", Rec("?mega", 1, 0, 1), Rec("Ωmega", 1, 0, 1), false, false},
        {"identical records", Rec("Вася", 2, 1, 3, "a"), Rec("Вася", 2, 1, 3, "b"), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ComesBefore(c.a, c.b), c.aFirst) << c.what;
        EXPECT_EQ(ComesBefore(c.b, c.a), c.bFirst) << c.what << " (reversed)";
    }
}

using TopListSort = Records;

TEST_F(TopListSort, OrdersAllElevenRowsAndEmptiesTheSpare)
{
    SetRows({
        Rec("Кирилл", 1, 4, 5),    // -60
        Rec("", 0, 0, 0),
        Rec("Антон", 5, 5, 10),    // 0
        Rec("Борис", 3, 0, 3),     // 100, 3 wins
        Rec("Вадим", 0, 4, 5),     // -81
        Rec("", 0, 0, 0),
        Rec("Глеб", 1, 0, 1),      // 100, 1 win
        Rec("Денис", 9, 1, 10),    // 80
        Rec("Егор", 5, 5, 10),     // 0, after Антон by name
        Rec("Жора", 0, 9, 10),     // -90
        Rec("Зиновий", 8, 0, 8),   // 100, 8 wins: from the spare row to the top
    });
    SortTopList();
    EXPECT_EQ(ListNames(), (std::vector<std::string>{"Зиновий", "Борис", "Глеб", "Денис", "Антон", "Егор", "Кирилл",
                                                     "Вадим", "Жора", ""}));
    EXPECT_TRUE(TopRow(TopSpareRow).IsEmpty());
}

TEST_F(TopListSort, FullListLosesTheLastOfElevenNamedRows)
{
    std::vector<TGamerStat> rows;
    for (int i = 0; i < TopListSize; ++i)
        rows.push_back(Rec("Игрок" + std::to_string(i), 10 - i, i, 10));  // row 11 ranks last
    std::swap(rows[0], rows[10]);  // the worst now sits on top, the best in the spare row
    SetRows(rows);
    SortTopList();
    for (int row = 1; row <= TopListRows; ++row)
        EXPECT_EQ(TopRow(row).Name, "Игрок" + std::to_string(row - 1));
    EXPECT_TRUE(TopRow(TopSpareRow).IsEmpty());
}

TEST_F(TopListSort, IsStable)
{
    // The passwords are no key; they tell equal records apart.
    SetRows({
        Rec("Дуб", 0, 0, 0, "first"),
        Rec("", 1, 0, 1, "unnamed first"),
        Rec("Ясень", 2, 0, 2),
        Rec("Дуб", 0, 0, 0, "second"),
        Rec("", 2, 0, 2, "unnamed second"),  // more wins, equal rating: unnamed rows ignore wins
        Rec("Клён", 1, 0, 1),
        Rec("Дуб", 0, 0, 0, "third"),
    });
    SortTopList();
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Ясень", ""}, {"Клён", ""}, {"Дуб", "first"}, {"Дуб", "second"}, {"Дуб", "third"},
        {"", "unnamed first"}, {"", "unnamed second"},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(TopList[i].Name, expected[i].first) << "row " << i + 1;
        EXPECT_EQ(TopList[i].Pass, expected[i].second) << "row " << i + 1;
    }
}

// ---------------------------------------------------------------------------

class Merge : public Records {
protected:
    // Ten named rows, all rated above 0, already in order; row 10 "Кирилл"
    // has 10 wins, 9 losses and a rating of 5.
    void FillTen()
    {
        const char* names[] = {"Антон", "Борис", "Вадим", "Глеб",    "Денис",
                               "Егор",  "Жора",  "Зиновий", "Игорь", "Кирилл"};
        std::vector<TGamerStat> rows;
        for (int r = 1; r <= TopListRows; ++r)
            rows.push_back(Rec(names[r - 1], 10, r - 1, 9 + r, "п" + std::to_string(r)));
        SetRows(rows);
        ASSERT_EQ(PlayerRating(TopRow(10)), 5);
        ASSERT_GT(PlayerRating(TopRow(9)), 10);
    }
};

TEST_F(Merge, ExistingNameIsUpdatedInPlaceAndResorted)
{
    SetRows({Rec("Антон", 4, 1, 5), Rec("Борис", 3, 1, 4), Rec("Бивис", 0, 3, 3), Rec("Батхед", 1, 1, 2),
             Rec("Бивис", 0, 9, 9, "stale duplicate")});
    Seats[1] = Rec("Бивис", 6, 0, 6, "new");
    Seats[2] = Rec("Батхед", 1, 1, 2);
    const auto seats = Seats;
    MergeSeats();
    EXPECT_EQ(ListNames(),
              (std::vector<std::string>{"Бивис", "Антон", "Борис", "Батхед", "Бивис", "", "", "", "", ""}));
    EXPECT_EQ(TopRow(1), Seats[1]);  // the whole record, password too
    EXPECT_EQ(TopRow(5), Rec("Бивис", 0, 9, 9, "stale duplicate"));  // only the first match is written
    EXPECT_EQ(Seats, seats);
    EXPECT_TRUE(TopRow(TopSpareRow).IsEmpty());
}

TEST_F(Merge, ListedPlayerStaysInTheListEvenWhenHeFallsToTheBottom)
{
    FillTen();
    Seats[0] = Rec("Антон", 1, 0, 30, "п1");  // rating 3, below Кирилл's 5 but above the newcomers' 0
    MergeSeats();
    EXPECT_EQ(TopRow(10), Seats[0]);
    EXPECT_EQ(TopRow(1).Name, "Борис");
    EXPECT_EQ(TopRow(9).Name, "Кирилл");
}

TEST_F(Merge, NewPlayerEntersAFullListOnlyBeforeTheTenthRow)
{
    struct Case {
        const char* what;
        TGamerStat seat;
        bool enters;
    };
    const Case cases[] = {
        {"no games, rating 0", Rec("Новичок", 0, 0, 0, "pw"), false},
        {"rating 10 beats row 10's 5", Rec("Новичок", 1, 0, 10, "pw"), true},
        {"row 10's counters, name after Кирилл", Rec("Яков", 10, 9, 19), false},
        {"row 10's counters, name before Кирилл", Rec("Ада", 10, 9, 19), true},
    };
    for (const Case& c : cases) {
        FillTen();
        const TTopList before = TopList;
        Seats[0] = c.seat;
        MergeSeats();
        EXPECT_EQ(Seats[0], c.seat) << c.what;  // he keeps his seat either way
        EXPECT_TRUE(TopRow(TopSpareRow).IsEmpty()) << c.what;
        if (c.enters) {
            // He takes row 10 and the former tenth row drops out.
            EXPECT_EQ(TopRow(10), c.seat) << c.what;
            for (int row = 1; row <= 9; ++row)
                EXPECT_EQ(TopRow(row), before[row - 1]) << c.what << ", row " << row;
        } else {
            EXPECT_EQ(TopList, before) << c.what;
        }
    }
}

TEST_F(Merge, NewcomerPushesTheTenthRowOut)
{
    FillTen();
    Seats[2] = Rec("Батхед", 20, 0, 20);  // rating 100, more wins than anyone
    MergeSeats();
    EXPECT_EQ(ListNames(), (std::vector<std::string>{"Батхед", "Антон", "Борис", "Вадим", "Глеб", "Денис", "Егор",
                                                     "Жора", "Зиновий", "Игорь"}));
    EXPECT_TRUE(TopRow(TopSpareRow).IsEmpty());
}

TEST_F(Merge, SeatsGoInOneAtATime)
{
    // Nine rows: seat 1, new, takes a place and fills the list; seat 2, new
    // and weaker than the tenth row then, stays out.
    FillTen();
    TopRow(10).Clear();
    Seats[1] = Rec("Бивис", 1, 0, 1);  // rating 100, after Антон's 10 wins
    MergeSeats();
    EXPECT_EQ(ListNames(), (std::vector<std::string>{"Антон", "Бивис", "Борис", "Вадим", "Глеб", "Денис", "Егор",
                                                     "Жора", "Зиновий", "Игорь"}));
    EXPECT_EQ(TopRow(2), Seats[1]);
    EXPECT_TRUE(TopRow(TopSpareRow).IsEmpty());
}

TEST_F(Merge, EqualNewcomerBeforeByNamePushesTheOtherOut)
{
    // Nine rows: seat 1 takes the free tenth row, then seat 2, equal in
    // counters but before "Бивис" by name, pushes him out again.
    FillTen();
    TopRow(10).Clear();
    MergeSeats();
    EXPECT_EQ(TopRow(10), Rec("Батхед", 0, 0, 0));
    EXPECT_EQ(TopRow(9).Name, "Игорь");
    EXPECT_TRUE(TopRow(TopSpareRow).IsEmpty());
}

TEST_F(Merge, EmptySeatNameLeavesTheListAsItWas)
{
    for (const bool full : {false, true}) {
        ResetRecords();
        if (full) {
            // The computer players, without games, stay out of the full list.
            FillTen();
        } else {
            // The computer players are listed with their current records.
            SetRows({Rec("Антон", 4, 1, 5), Rec("Бивис", 2, 2, 4), Rec("Батхед", 0, 1, 1)});
            Seats[1] = Rec("Бивис", 2, 2, 4);
            Seats[2] = Rec("Батхед", 0, 1, 1);
        }
        ASSERT_TRUE(Seats[0].IsEmpty());
        const TTopList before = TopList;
        MergeSeats();
        EXPECT_EQ(TopList, before) << (full ? "full list" : "three rows");
    }
}

// ---------------------------------------------------------------------------

using Fetch = Records;

TEST_F(Fetch, CopiesTheFirstRowOfTheExactName)
{
    SetRows({
        Rec("вася", 9, 0, 9, "a"),
        Rec("Вася", 3, 1, 4, "b"),
        Rec("Бивис", 5, 5, 10),
        Rec("Вася", 0, 0, 0, "c"),
    });
    // The spare row is empty outside a merge; a record here must not be read.
    TopRow(TopSpareRow) = Rec("Батхед", 1, 0, 1);
    Seats[0] = Rec("Вася", 0, 0, 0, "typed");
    Seats[2] = Rec("Батхед", 7, 7, 14);
    const TTopList before = TopList;
    FetchSeats();
    EXPECT_EQ(Seats[0], Rec("Вася", 3, 1, 4, "b"));
    EXPECT_EQ(Seats[1], Rec("Бивис", 5, 5, 10));
    EXPECT_EQ(Seats[2], Rec("Батхед", 7, 7, 14));  // no row: keeps its record
    EXPECT_EQ(TopList, before);
}

// ---------------------------------------------------------------------------

using Rename = Records;

TEST_F(Rename, EmptyOldNameChangesNothing)
{
    // Unused rows and the empty human seat have the empty name too.
    SetRows({Rec("Бивис", 1, 0, 1)});
    const TTopList rows = TopList;
    const auto seats = Seats;
    RenamePlayer("", "Кенни");
    EXPECT_EQ(TopList, rows);
    EXPECT_EQ(Seats, seats);
}

TEST_F(Rename, RenamesEveryListRowAndSeatOfTheExactName)
{
    for (const std::string newName : {"Кенни", ""}) {
        SetRows({Rec("Бивис", 4, 1, 5, "p"), Rec("бивис", 1, 0, 1), Rec("Батхед", 2, 2, 4), Rec("Бивис", 0, 3, 3)});
        Seats[0] = Rec("Бивис", 1, 1, 2, "human");
        Seats[1] = Rec("Бивис", 4, 1, 5);
        Seats[2] = Rec("Батхед", 2, 2, 4);
        RenamePlayer("Бивис", newName);
        // Renaming never re-sorts or touches the counters.
        EXPECT_EQ(TopList, (TTopList{Rec(newName, 4, 1, 5, "p"), Rec("бивис", 1, 0, 1), Rec("Батхед", 2, 2, 4),
                                     Rec(newName, 0, 3, 3)}))
            << '"' << newName << '"';
        EXPECT_EQ(Seats, (std::array<TGamerStat, SeatCount>{Rec(newName, 1, 1, 2, "human"), Rec(newName, 4, 1, 5),
                                                            Rec("Батхед", 2, 2, 4)}))
            << '"' << newName << '"';
    }
}

TEST_F(Rename, OldNameMayBeASeatsOwnName)
{
    // Seat 1's name is renamed while it is being read as the old name.
    Seats[2].Name = "Бивис";
    RenamePlayer(Seats[1].Name, "Кенни");
    EXPECT_EQ(Seats[1].Name, "Кенни");
    EXPECT_EQ(Seats[2].Name, "Кенни");
}

// ---------------------------------------------------------------------------

using Totals = Records;

TEST_F(Totals, ShowsTheHumansNumbersOnTwoLines)
{
    const std::pair<TGamerStat, const char*> cases[] = {
        {TGamerStat{}, "Побед: 0 Поражений: 0\rИгр: 0 Рейтинг игрока: 0"},
        {Rec("Вася", 2, 1, 3), "Побед: 2 Поражений: 1\rИгр: 3 Рейтинг игрока: 33"},
        {Rec("Вася", 0, 4, 5), "Побед: 0 Поражений: 4\rИгр: 5 Рейтинг игрока: -81"},
        {Rec("Вася", 12, 3, 17), "Побед: 12 Поражений: 3\rИгр: 17 Рейтинг игрока: 52"},
    };
    Seats[1] = Rec("Бивис", 7, 8, 9);
    Seats[2] = Rec("Батхед", 6, 5, 4);
    for (const auto& [human, text] : cases) {
        Seats[0] = human;
        ShowTotals();
        EXPECT_EQ(table.Totals, text);
    }
}

}  // namespace
