// The player records: the statistics of one player, the list of the ten
// best players, the three seats at the table, the rating, and the exchange
// between seats and list. The seat records are the live copies the engine
// updates after every game; the list holds what was last merged from them
// and is what the settings file stores and the top-ten window shows.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/untTypes.h"

// The statistics of one player. A record without a name is unused; the
// default-constructed record is the empty one.
struct TGamerStat {
    std::string Name;
    std::string Pass;  // an argon2id hash (or a plain-text password from an old file), empty for none
    std::int32_t Wins = 0;
    std::int32_t Loses = 0;
    std::int32_t Games = 0;

    bool operator==(const TGamerStat&) const = default;
    // Empty name and password, all counters zero.
    bool IsEmpty() const { return *this == TGamerStat{}; }
    void Clear() { *this = TGamerStat{}; }
};

// The list has rows 1..10 and a spare row 11 that only MergeSeats uses and
// that is empty at all other times. Row r lives at index r - 1; use TopRow
// to address rows by their number.
inline constexpr int TopListRows = 10;       // last row of the list proper
inline constexpr int TopSpareRow = 11;       // the spare row
inline constexpr int TopListSize = TopSpareRow;
using TTopList = std::array<TGamerStat, TopListSize>;

extern TTopList TopList;
// Row 1..11 of TopList; anything else throws std::out_of_range.
TGamerStat& TopRow(int row);

// Seat 0 the human, 1 the left and 2 the right computer player; SeatCount
// is written in base/untTypes.h.
extern std::array<TGamerStat, SeatCount> Seats;
// Whether a computer player's seat (any seat but the human's seat 0) bears
// the name.
bool IsComputerSeatName(const std::string& name);

// Every row empty, seat 0 empty (nobody seated), seats 1 and 2 empty but
// named DefaultNames[1] and DefaultNames[2]. This is also the state before
// main runs.
void ResetRecords();

// The rating -100..100 from the share of games won over games lost; 0 for
// a record without games. Computed in x87 extended precision, where the
// rounding of the intermediate steps makes some results one lower than the
// exact value (0 wins, 4 losses, 5 games rate -81).
std::int32_t PlayerRating(const TGamerStat& stat);

// counter + amount for a counter of wins, losses or games; a counter at its
// largest value stays there instead of wrapping round to a negative one.
std::int32_t CountedUp(std::int32_t counter, std::int32_t amount);

// The order of the list: named records before unnamed ones, then the higher
// rating; between named records of equal rating more wins, then fewer
// losses, then the smaller name in the byte order of its Windows-1251 form.
bool ComesBefore(const TGamerStat& a, const TGamerStat& b);

// Orders all 11 rows (a stable bubble sort) and empties row 11.
void SortTopList();
// Writes each seat record into the row of the same name, or into the spare
// row when no row carries it, sorting after each seat. A seat without a row
// therefore enters the list only when it comes before row 10.
void MergeSeats();
// Loads each seat record from the first row of the same name; a seat
// without one keeps its record. The list is not changed.
void FetchSeats();
// Gives every row and then every seat named oldName the name newName (used
// as given, even when empty). An empty oldName changes nothing.
void RenamePlayer(const std::string& oldName, const std::string& newName);
// Shows seat 0's wins, losses, games and rating in the statistics label.
void ShowTotals();
