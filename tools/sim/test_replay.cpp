// The replay of a record believes nothing in it: a record written by the
// simulator replays move for move, and every way of spoiling one (options
// that are no part of a game, moves the rules refuse, moves cut off or left
// over, another end, lines too long, files that are no files, games whose
// decisions depended on time) is refused with the file, the line and the one
// move it concerns. The rules see a spoiled move or end first; the engine's
// own replay of the game, which compares each move and the end with the
// record, still refuses a legal move that the game by its seed does not make.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "rules/untRecordedGame.h"
#include "support/TempFolder.h"
#include "support/sim/untRecord.h"
#include "support/sim/untReplay.h"
#include "support/sim/untSimArguments.h"
#include "support/sim/untSimulator.h"

namespace {

// A record the simulator wrote, line by line.
struct TRecordLines {
    std::vector<std::string> Lines;

    std::string Text() const
    {
        std::string text;
        for (const std::string& line : Lines)
            text += line + "\n";
        return text;
    }
    // The index of the n-th line (from 0) that starts with `prefix`.
    std::size_t Nth(const std::string& prefix, int n) const
    {
        for (std::size_t i = 0; i < Lines.size(); ++i)
            if (Lines[i].rfind(prefix, 0) == 0 && n-- == 0)
                return i;
        ADD_FAILURE() << "the record has no such line: " << prefix;
        return 0;
    }
    // The number of the move at line index `i` within its game, from 1.
    std::size_t MoveNumber(std::size_t i) const
    {
        std::size_t number = 0;
        while (i > number && Lines[i - number - 1].rfind("game: ", 0) != 0)
            ++number;
        return number + 1;
    }
};

TRecordLines Record(std::int64_t games, std::int64_t maxMoves, int cards = 6, int portion = 3)
{
    TTempFolder folder;
    const std::string path = folder.File("record.txt");
    std::FILE* file = std::fopen(path.c_str(), "wb");
    EXPECT_NE(file, nullptr);
    {
        TSimOptions options;
        options.Seed = 9;
        options.Policy = TSeatPolicy::Random;
        options.MaxMoves = maxMoves;
        options.Cards = cards;
        options.Portion = portion;
        options.Record = file;
        TSimulator simulator(options);
        EXPECT_TRUE(simulator.Run(games)) << simulator.Result().Violation;
    }
    std::fclose(file);
    TRecordLines record;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        record.Lines.push_back(line);
    return record;
}

// Two finished games, and two stopped at the move cap.
const TRecordLines& Finished()
{
    static const TRecordLines record = Record(2, 5000);
    return record;
}
const TRecordLines& Stopped()
{
    static const TRecordLines record = Record(2, 40);
    return record;
}

struct TSpoiled {
    std::string Text;  // the file's contents
    std::string Says;  // what the message must hold
    std::string Opens = {};  // if not empty, what the message opens with, the file's path following it
};

struct TCase {
    const char* Name;
    std::function<TSpoiled()> Make;
    int Code;
};

void PrintTo(const TCase& c, std::ostream* out)
{
    *out << c.Name;
}

// The first finished game's record with one line changed.
TSpoiled Changed(std::size_t index, const std::string& line, const std::string& says)
{
    TRecordLines record = Finished();
    record.Lines[index] = line;
    return {record.Text(), says};
}

TSpoiled GameLineWith(const std::string& words, const std::string& says)
{
    return Changed(0, Finished().Lines[0] + " " + words, "record.txt: line 1: " + says);
}

// The options of a game line ("game: " and all).
TSimOptions OptionsOf(const std::string& gameLine)
{
    TSimOptions options;
    std::istringstream words(gameLine.substr(6));
    for (std::string option, value; words >> option >> value;)
        EXPECT_EQ(ReadGameOption(option, value, options), "") << option;
    return options;
}

// The first finished game as the rules state has it just before the move at
// line index `index`.
TRulesState FirstGameBefore(std::size_t index)
{
    const TRecordLines& record = Finished();
    const TSimOptions options = OptionsOf(record.Lines[0]);
    std::vector<TMove> moves;
    for (std::size_t i = 1; i < index; ++i)
        moves.push_back(*ParseMove(record.Lines[i]));
    const TRecordCheck check =
        CheckRecordedGame({*options.Deck, options.Cards, options.Portion, options.LoserBefore}, moves);
    EXPECT_TRUE(check.Ok()) << check.Problem;
    return check.State;
}

// The line index of the first lead of seat 0 onto an empty table, and the
// cards of its hand then.
std::size_t FirstLeadOfSeat0(TCardSet& hand)
{
    const TRecordLines& record = Finished();
    for (std::size_t i = 1; i < record.Lines.size(); ++i) {
        if (record.Lines[i].rfind("0 lead ", 0) != 0)
            continue;
        const TRulesState state = FirstGameBefore(i);
        if (state.TableCount == 0 && state.Count(0) > 1) {
            hand = state.Hands[0];
            return i;
        }
    }
    ADD_FAILURE() << "seat 0 never leads a bout with two cards or more";
    return 0;
}

std::string Moves(const TRecordLines& record)
{
    std::size_t moves = 0;
    for (const std::string& line : record.Lines)
        moves += line.rfind("game: ", 0) != 0 && line.rfind("end: ", 0) != 0;
    return std::to_string(moves);
}

const TCase Cases[] = {
    {"AsWritten", [] { return TSpoiled{Finished().Text(), "replayed: 2 games, " + Moves(Finished()) + " moves"}; },
     rcReplayedSame},
    {"StoppedGamesAsWritten",
     [] { return TSpoiled{Stopped().Text(), "replayed: 2 games, " + Moves(Stopped()) + " moves"}; }, rcReplayedSame},
    {"WindowsLineBreaks",
     [] {
         std::string text;
         for (const std::string& line : Finished().Lines)
             text += line + "\r\n";
         return TSpoiled{text, "every move as recorded"};
     },
     rcReplayedSame},

    // The game line holds only what describes a game.
    {"MoveCap", [] { return GameLineWith("--max-moves 5", "\"--max-moves\" is not an option that describes a game"); },
     rcBadRecord},
    {"Help", [] { return GameLineWith("--help", "\"--help\" is not an option that describes a game"); }, rcBadRecord},
    {"Record", [] { return GameLineWith("--record x", "\"--record\" is not an option that describes a game"); },
     rcBadRecord},
    {"UnknownWord", [] { return GameLineWith("frobnicate", "\"frobnicate\" is not an option that describes a game"); },
     rcBadRecord},
    {"OptionTwice", [] { return GameLineWith("--seed 10", "--seed is given twice"); }, rcBadRecord},
    {"BadValue", [] { return GameLineWith("--cards six", "--cards wants a whole number"); }, rcBadRecord},
    {"NoValue", [] { return GameLineWith("--portion", "missing value after --portion"); }, rcBadRecord},
    {"NoThinking",
     [] { return GameLineWith("--seat1 strong --think-ms 0", "--think-ms 0 wants --iterations"); }, rcBadRecord},
    {"SecondGameLine",
     [] {
         TRecordLines record = Finished();
         const std::size_t second = record.Nth("game: ", 1);
         record.Lines[second] += " --trace";
         return TSpoiled{record.Text(),
                         "line " + std::to_string(second + 1) + ": \"--trace\" is not an option that describes a game"};
     },
     rcBadRecord},

    // Every recorded move is held to the rules, and the end too; a move
    // the rules allow is compared with the game played again by its seed.
    {"AnotherMove",
     [] {
         // Another card of seat 0's hand for its lead, and the game cut
         // there: the rules allow it, the game by its seed does not make it.
         TCardSet hand = 0;
         const std::size_t lead = FirstLeadOfSeat0(hand);
         TRecordLines record = Finished();
         const TMove made = *ParseMove(record.Lines[lead]);
         const TMove other{0, TMoveKind::Lead, static_cast<TCard>(std::countr_zero(hand & ~CardBit(made.Card)))};
         record.Lines[lead] = MoveText(other);
         const std::size_t end = record.Nth("end: ", 0);
         record.Lines.erase(record.Lines.begin() + static_cast<std::ptrdiff_t>(lead + 1),
                            record.Lines.begin() + static_cast<std::ptrdiff_t>(end));
         record.Lines[lead + 1] = "end: unfinished";
         return TSpoiled{record.Text(),
                         "record.txt: line 1: seed 9, game 1, move " + std::to_string(record.MoveNumber(lead)) +
                             ": made " + MoveText(made) + ", the record says " + MoveText(other),
                         "replay differs: "};
     },
     rcReplayDiffers},
    {"ACardNotHeld",
     [] {
         TCardSet hand = 0;
         const std::size_t lead = FirstLeadOfSeat0(hand);
         const TCard card = static_cast<TCard>(std::countr_zero(~hand & WholeDeck));
         const std::string other = "0 lead " + std::to_string(card);
         TSpoiled spoiled = Changed(lead, other,
                                    "record.txt: line " + std::to_string(lead + 1) + ": move " +
                                        std::to_string(Finished().MoveNumber(lead)) + ": " + other +
                                        " is not legal: seat 0 does not hold card " + std::to_string(card));
         spoiled.Opens = "refused by the rules: ";
         return spoiled;
     },
     rcReplayDiffers},
    {"MovesLeftOver",
     [] {
         TRecordLines record = Finished();
         const std::size_t end = record.Nth("end: ", 0);
         const std::string extra = record.Lines[end - 1];
         record.Lines.insert(record.Lines.begin() + static_cast<std::ptrdiff_t>(end), extra);
         return TSpoiled{record.Text(), "line " + std::to_string(end + 1) + ": move " +
                                            std::to_string(record.MoveNumber(end)) + ": " + extra +
                                            " follows the end of the game (" + record.Lines[end + 1].substr(5) + ")"};
     },
     rcReplayDiffers},
    {"LastMoveMissing",
     [] {
         TRecordLines record = Finished();
         const std::size_t end = record.Nth("end: ", 0);
         record.Lines.erase(record.Lines.begin() + static_cast<std::ptrdiff_t>(end - 1));
         return TSpoiled{record.Text(), "line " + std::to_string(end) + ": the record ends the game (" +
                                            record.Lines[end - 1].substr(5) + ") where it goes on: "};
     },
     rcReplayDiffers},
    {"CutShortWithoutAnEnd",
     [] {
         // A record without end lines was written of finished games only.
         TRecordLines record = Finished();
         const std::size_t end = record.Nth("end: ", 0);
         record.Lines.erase(record.Lines.begin() + static_cast<std::ptrdiff_t>(end - 1),
                            record.Lines.begin() + static_cast<std::ptrdiff_t>(end + 1));
         return TSpoiled{record.Text(), "line " + std::to_string(end - 1) +
                                            ": the record ends without an end line where it goes on: "};
     },
     rcReplayDiffers},
    {"AnotherLoser",
     [] {
         const TRecordLines& record = Finished();
         const std::size_t end = record.Nth("end: ", 0);
         const std::string other = record.Lines[end] == "end: draw" ? "loser 1" : "draw";
         return Changed(end, "end: " + other,
                        "line " + std::to_string(end + 1) + ": the game ends here (" + record.Lines[end].substr(5) +
                            "), the record says " + other);
     },
     rcReplayDiffers},
    {"FinishedGameSaidStopped",
     [] {
         const TRecordLines& record = Finished();
         const std::size_t end = record.Nth("end: ", 0);
         return Changed(end, "end: unfinished",
                        "line " + std::to_string(end + 1) + ": the game ends here (" + record.Lines[end].substr(5) +
                            "), the record says it was stopped");
     },
     rcReplayDiffers},
    {"StoppedGameSaidFinished",
     [] {
         TRecordLines record = Stopped();
         const std::size_t end = record.Nth("end: ", 0);
         record.Lines[end] = "end: draw";
         return TSpoiled{record.Text(),
                         "line " + std::to_string(end + 1) + ": the record ends the game (draw) where it goes on: "};
     },
     rcReplayDiffers},

    // What is not a record at all.
    {"Empty", [] { return TSpoiled{"", "record.txt: no game in the record"}; }, rcBadRecord},
    {"MoveBeforeAnyGame", [] { return TSpoiled{"0 lead 5\n", "line 1: \"0 lead 5\" is before the first"}; },
     rcBadRecord},
    {"NotAMove", [] { return Changed(3, "0 lead 99", "line 4: \"0 lead 99\" is not a move"); }, rcBadRecord},
    {"MoveAfterTheEnd",
     [] {
         TRecordLines record = Finished();
         const std::size_t end = record.Nth("end: ", 0);
         record.Lines.insert(record.Lines.begin() + static_cast<std::ptrdiff_t>(end + 1), record.Lines[end - 1]);
         return TSpoiled{record.Text(), "line " + std::to_string(end + 2) + ": \"" + record.Lines[end - 1] +
                                            "\" follows the end of the game of line 1"};
     },
     rcBadRecord},
    {"BadEnd", [] { return Changed(Finished().Nth("end: ", 0), "end: won", "\"end: won\" is not an end"); },
     rcBadRecord},
    {"LongLine",
     [] {
         return Changed(2, std::string(RecordLineLimit + 1, '0'),
                        "line 3: longer than " + std::to_string(RecordLineLimit) + " characters");
     },
     rcBadRecord},
    {"Zeros", [] { return TSpoiled{std::string(3 * RecordLineLimit, '\0'), "line 1: longer than "}; }, rcBadRecord},

    // A searching player with a time limit decides by the clock.
    {"SearchedByTime",
     [] { return GameLineWith("--seat1 strong", "not replayable: a searching player thought for 300 ms"); },
     rcNotReplayable},
    {"SearchedByTimeOfItsOwn",
     [] {
         return GameLineWith("--seat2 strong --think-ms 50 --iterations 100",
                             "not replayable: a searching player thought for 50 ms");
     },
     rcNotReplayable},
};

class HostileRecord : public ::testing::TestWithParam<TCase> {};

TEST_P(HostileRecord, IsJudgedByWhatReplays)
{
    const TCase& c = GetParam();
    const TSpoiled spoiled = c.Make();
    TTempFolder folder;
    const std::string path = folder.File("record.txt");
    std::ofstream(path, std::ios::binary) << spoiled.Text;
    const TReplayOutcome outcome = ReplayRecordFile(path, false, nullptr);
    EXPECT_EQ(outcome.Code, c.Code) << outcome.Message;
    EXPECT_NE(outcome.Message.find(spoiled.Says), std::string::npos)
        << "wanted: " << spoiled.Says << "\nsaid:   " << outcome.Message;
    if (c.Code != rcReplayedSame) {
        EXPECT_NE(outcome.Message.find(path), std::string::npos) << "the file is named: " << outcome.Message;
    }
    if (!spoiled.Opens.empty()) {
        EXPECT_EQ(outcome.Message.rfind(spoiled.Opens + path + ": ", 0), 0u) << outcome.Message;
    }
}

INSTANTIATE_TEST_SUITE_P(Replay, HostileRecord, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<TCase>& info) { return std::string(info.param.Name); });

// Behind the rules, the game played again by its seed compares each move
// and the end with the record on its own: fed a spoiled game directly, it
// stops at the first move or end that is not the recorded one.
struct TSeedCase {
    const char* Name;
    std::function<TSpoiled()> Make;  // the first game's record and what the simulator says
};

void PrintTo(const TSeedCase& c, std::ostream* out)
{
    *out << c.Name;
}

const TSeedCase SeedCases[] = {
    {"MovesLeftOver",
     [] {
         TRecordLines record = Finished();
         const std::size_t end = record.Nth("end: ", 0);
         const std::string extra = record.Lines[end - 1];
         record.Lines.insert(record.Lines.begin() + static_cast<std::ptrdiff_t>(end), extra);
         return TSpoiled{record.Text(), "move " + std::to_string(record.MoveNumber(end - 1)) + ": the game ended (" +
                                            record.Lines[end + 1].substr(5) + "), the record goes on with " + extra};
     }},
    {"LastMoveMissing",
     [] {
         TRecordLines record = Finished();
         const std::size_t end = record.Nth("end: ", 0);
         const std::string last = record.Lines[end - 1];
         const std::size_t number = record.MoveNumber(end - 1);
         record.Lines.erase(record.Lines.begin() + static_cast<std::ptrdiff_t>(end - 1));
         return TSpoiled{record.Text(), "move " + std::to_string(number) + ": made " + last +
                                            " where the record has ended (" + record.Lines[end - 1].substr(5) + ")"};
     }},
    {"AnotherLoser",
     [] {
         const TRecordLines& record = Finished();
         const std::size_t end = record.Nth("end: ", 0);
         const std::string other = record.Lines[end] == "end: draw" ? "loser 1" : "draw";
         return Changed(end, "end: " + other,
                        "move " + std::to_string(end - 1) + ": the game ended (" + record.Lines[end].substr(5) +
                            "), the record says " + other);
     }},
    {"FinishedGameSaidStopped",
     [] {
         const TRecordLines& record = Finished();
         const std::size_t end = record.Nth("end: ", 0);
         return Changed(end, "end: unfinished",
                        "move " + std::to_string(end - 1) + ": the game ended (" + record.Lines[end].substr(5) +
                            "), the record says it was stopped here");
     }},
    {"StoppedGameSaidFinished",
     [] {
         TRecordLines record = Stopped();
         const std::size_t end = record.Nth("end: ", 0);
         record.Lines[end] = "end: draw";
         return TSpoiled{record.Text(), "move " + std::to_string(end) + ": made "};
     }},
};

class SeedReplay : public ::testing::TestWithParam<TSeedCase> {};

TEST_P(SeedReplay, StopsWhereTheGameLeavesTheRecord)
{
    const TSpoiled spoiled = GetParam().Make();
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    std::fputs(spoiled.Text.c_str(), file);
    std::rewind(file);
    std::vector<TRecordedGame> games;
    std::string problem;
    const bool read = ReadRecord(file, games, problem);
    std::fclose(file);
    ASSERT_TRUE(read) << problem;

    TSimOptions options = OptionsOf("game: " + games[0].Arguments);
    options.Expected = &games[0];
    options.MaxMoves = std::numeric_limits<std::int64_t>::max();
    TSimulator simulator(options);
    EXPECT_FALSE(simulator.Run(1));
    EXPECT_NE(simulator.Result().Violation.find(spoiled.Says), std::string::npos)
        << "wanted: " << spoiled.Says << "\nsaid:   " << simulator.Result().Violation;
}

INSTANTIATE_TEST_SUITE_P(Replay, SeedReplay, ::testing::ValuesIn(SeedCases),
                         [](const ::testing::TestParamInfo<TSeedCase>& info) { return std::string(info.param.Name); });

// Records of every kind of deal keep the rules and replay: hands of one
// card (nobody is often dealt a trump, and the leader is drawn), of none, of
// more than the deck, portions of one, and games stopped anywhere, in the
// middle of a deal or of a take too.
TEST(Replay, RecordsOfEveryDealKeepTheRules)
{
    const struct {
        std::int64_t MaxMoves;
        int Cards, Portion;
    } deals[] = {{400, 1, 0}, {5000, 2, 1}, {5000, 0, 3}, {5000, 40, 7}, {5000, 14, 6}, {7, 6, 3}, {23, 3, 2}};
    for (const auto& deal : deals) {
        const TRecordLines record = Record(12, deal.MaxMoves, deal.Cards, deal.Portion);
        TTempFolder folder;
        const std::string path = folder.File("record.txt");
        std::ofstream(path, std::ios::binary) << record.Text();
        const TReplayOutcome outcome = ReplayRecordFile(path, false, nullptr);
        EXPECT_EQ(outcome.Code, rcReplayedSame)
            << "--cards " << deal.Cards << " --portion " << deal.Portion << ": " << outcome.Message;
    }
}

// What is no regular file is not read at all: a device or a pipe may never
// end.
TEST(Replay, RefusesWhatIsNoFile)
{
    TTempFolder folder;
    const struct {
        std::string Path;
        std::string Says;
    } cases[] = {
        {"/dev/zero", "--replay: /dev/zero is not a regular file"},
        {folder.Path.string(), "--replay: " + folder.Path.string() + " is not a regular file"},
        {folder.File("missing.txt"), "--replay: cannot read " + folder.File("missing.txt")},
    };
    for (const auto& c : cases) {
        const TReplayOutcome outcome = ReplayRecordFile(c.Path, false, nullptr);
        EXPECT_EQ(outcome.Code, rcBadRecord) << c.Path;
        EXPECT_EQ(outcome.Message, c.Says);
    }
}

}  // namespace
