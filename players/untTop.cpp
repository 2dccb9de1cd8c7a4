#include "players/untTop.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "base/untCodePage.h"
#include "base/untTexts.h"
#include "base/untWindowOps.h"
#include "base/untOptions.h"

// The rating decides the order of the list, and it has always been worked out
// in the x87 80-bit format; the same steps in double give other results for
// some records (1 win in 20 games rates 5 there instead of 4).
static_assert(std::numeric_limits<long double>::digits == 64,
              "PlayerRating needs long double to be the x87 80-bit extended format");

namespace {
// Nobody seated; the computer players keep their names.
std::array<TGamerStat, SeatCount> StartSeats()
{
    std::array<TGamerStat, SeatCount> seats{};
    for (int seat = 1; seat < SeatCount; ++seat)
        seats[seat].Name = DefaultNames[seat];
    return seats;
}
}  // namespace

TTopList TopList{};
std::array<TGamerStat, SeatCount> Seats = StartSeats();

bool IsComputerSeatName(const std::string& name)
{
    for (int seat = 1; seat < SeatCount; ++seat)
        if (name == Seats[seat].Name)
            return true;
    return false;
}

namespace {

// The records hold their start state from the very start, before main runs.
const bool recordsInitialised = (ResetRecords(), true);

// The bytes a name is ordered by: its Windows-1251 form, the code page the
// names have always been compared in. A name that cannot be converted (a
// character the code page lacks, or broken UTF-8 from a hand-edited file)
// is ordered by its UTF-8 bytes instead, so it still has a fixed place.
// The name as the settings file stores it, in its code page: a letter the
// code page lacks is kept there as '?', so it sorts as '?' here too, and a
// list read back from the file keeps the order it was saved in.
std::string NameKey(const std::string& name)
{
    return Utf8ToAnsiReplacing(name);
}

// The first of rows 1..10 named name; the spare row when there is none.
int RowOfName(const std::string& name)
{
    for (int row = 1; row <= TopListRows; ++row)
        if (TopRow(row).Name == name)
            return row;
    return TopSpareRow;
}

}  // namespace

TGamerStat& TopRow(int row)
{
    if (row < 1 || row > TopSpareRow)
        throw std::out_of_range("TopRow: no row " + std::to_string(row));
    return TopList[row - 1];
}

void ResetRecords()
{
    for (TGamerStat& row : TopList)
        row.Clear();
    Seats = StartSeats();
}

std::int32_t PlayerRating(const TGamerStat& stat)
{
    if (stat.Games == 0)
        return 0;
    // Every step is stored to a volatile so that it is rounded to the 64-bit
    // significand on its own, exactly once, and the compiler cannot fold or
    // rearrange the chain: the rounding of q, s and t is what decides the
    // result when t lands just below a whole number (0, 4, 5 gives 19.99..).
    // The difference is taken in 64 bits so that no counters overflow; it is
    // exact in the extended format either way.
    volatile long double diff = static_cast<long double>(std::int64_t{stat.Wins} - stat.Loses);
    volatile long double games = static_cast<long double>(stat.Games);
    volatile long double q = diff / games;
    volatile long double s = q + 1.0L;
    volatile long double t = s * 100.0L;
    // |q| <= 2^32, so t fits in 64 bits; the cast truncates toward zero.
    // Absurd counters from a hand-edited file can rate beyond 32 bits; such
    // a rating stops at the limit on its own side, so that the order of the
    // list still puts the record where its counters say.
    const std::int64_t whole = static_cast<std::int64_t>(t) - 100;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(whole, INT32_MIN, INT32_MAX));
}

std::int32_t CountedUp(std::int32_t counter, std::int32_t amount)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{counter} + amount, INT32_MIN, INT32_MAX));
}

bool ComesBefore(const TGamerStat& a, const TGamerStat& b)
{
    const bool aNamed = !a.Name.empty();
    const bool bNamed = !b.Name.empty();
    if (aNamed != bNamed)
        return aNamed;
    const std::int32_t aRating = PlayerRating(a);
    const std::int32_t bRating = PlayerRating(b);
    if (aRating != bRating)
        return aRating > bRating;
    // Unused rows are ordered by rating alone.
    if (!aNamed)
        return false;
    if (a.Wins != b.Wins)
        return a.Wins > b.Wins;
    if (a.Loses != b.Loses)
        return a.Loses < b.Loses;
    // std::string compares its chars as unsigned bytes, and a name before
    // any longer one that begins with it.
    return NameKey(a.Name) < NameKey(b.Name);
}

void SortTopList()
{
    // A plain bubble sort over eleven rows: pass p carries the first of the
    // remaining rows up to row p. It only swaps a row with one that strictly
    // comes before it, so records equal in every key keep their order.
    for (int pass = 1; pass <= TopListSize - 1; ++pass)
        for (int row = TopListSize - 1; row >= pass; --row)
            if (ComesBefore(TopRow(row + 1), TopRow(row)))
                std::swap(TopRow(row), TopRow(row + 1));
    TopRow(TopSpareRow).Clear();
}

void MergeSeats()
{
    // One seat at a time, sorting in between: a seat that lands in the spare
    // row and sorts below row 10 is dropped before the next seat comes in.
    for (const TGamerStat& seat : Seats) {
        TopRow(RowOfName(seat.Name)) = seat;
        SortTopList();
    }
}

void FetchSeats()
{
    for (TGamerStat& seat : Seats) {
        const int row = RowOfName(seat.Name);
        if (row != TopSpareRow)
            seat = TopRow(row);
    }
}

void RenamePlayer(const std::string& oldName, const std::string& newName)
{
    if (oldName.empty())
        return;
    // Both are copies: the caller may pass a seat's own name.
    const std::string from = oldName;
    const std::string to = newName;
    for (int row = 1; row <= TopListRows; ++row)
        if (TopRow(row).Name == from)
            TopRow(row).Name = to;
    for (TGamerStat& seat : Seats)
        if (seat.Name == from)
            seat.Name = to;
}

void ShowTotals()
{
    const TGamerStat& human = Seats[0];
    CardTable->SetTotalsText(Arg(Tr("Top", "Побед: %1 Поражений: %2\rИгр: %3 Рейтинг игрока: %4"),
                                 {std::to_string(human.Wins), std::to_string(human.Loses), std::to_string(human.Games),
                                  std::to_string(PlayerRating(human))}));
}
