// Plays the games of a record again (kavenda3-sim --replay): first each
// game's moves on the rules state, which names the first move that is not
// legal or not what the rules make happen, then the game itself by its seed,
// which compares every move and every end with the record.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// What a replay found, as kavenda3-sim exits with it.
enum TReplayCode : int {
    rcReplayedSame = 0,
    rcReplayDiffers = 1,   // a move or an end is not the recorded one, or a rule broke (in the record too)
    rcBadRecord = 2,       // the file is no record, or a line of it is wrong
    rcNotReplayable = 3,   // a game's decisions depended on time, not on the record
};

struct TReplayOutcome {
    int Code = rcReplayedSame;
    // What to tell: the totals when every game replayed the same, else what
    // went wrong, naming the file and the line.
    std::string Message;
};

// Replays the record at `path`; with `trace`, the games' traces go to `out`.
TReplayOutcome ReplayRecordFile(const std::string& path, bool trace, std::FILE* out);
