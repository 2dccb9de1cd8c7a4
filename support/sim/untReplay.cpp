#include "support/sim/untReplay.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <string_view>
#include <vector>

#include <sys/stat.h>

#include "base/untOptions.h"
#include "rules/untRecordedGame.h"
#include "support/sim/untRecord.h"
#include "support/sim/untSimArguments.h"
#include "support/sim/untSimulator.h"

namespace {

std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t blank = text.find(' ', start);
        const std::size_t end = blank == std::string_view::npos ? text.size() : blank;
        if (end > start)
            words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// The options of a game line; empty when they all describe the game, else
// what is wrong.
std::string ReadGameLine(std::string_view line, TSimOptions& options)
{
    const std::vector<std::string_view> words = Words(line);
    std::vector<std::string_view> seen;
    for (std::size_t i = 0; i < words.size(); i += 2) {
        const std::string_view option = words[i];
        if (!IsGameOption(option))
            return "\"" + std::string(option) + "\" is not an option that describes a game";
        if (std::find(seen.begin(), seen.end(), option) != seen.end())
            return std::string(option) + " is given twice";
        seen.push_back(option);
        if (i + 1 >= words.size())
            return "missing value after " + std::string(option);
        std::string problem = ReadGameOption(option, words[i + 1], options);
        if (!problem.empty())
            return problem;
    }
    if (options.Budget.Milliseconds == 0 && options.Budget.Iterations == 0)
        return "--think-ms 0 wants --iterations: a strong player would not think at all";
    return {};
}

// A searching player with a time limit decides by how far it got in that
// time, which no record holds.
bool DecidesByTime(const TSimOptions& options)
{
    for (int seat = 1; seat < SeatCount; ++seat)
        if (options.SeatLevels[seat] == ailStrong && options.Budget.Milliseconds != 0)
            return true;
    return false;
}

// Refuses what is not a regular file before opening it: a device or a pipe
// may never end, or never answer.
std::FILE* OpenRecord(const std::string& path, std::string& problem)
{
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status)) {
        problem = "cannot read " + path;
        return nullptr;
    }
    if (!std::filesystem::is_regular_file(status)) {
        problem = path + " is not a regular file";
        return nullptr;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    struct stat opened {};
    if (file && (fstat(fileno(file), &opened) != 0 || !S_ISREG(opened.st_mode))) {
        std::fclose(file);
        problem = path + " is not a regular file";
        return nullptr;
    }
    if (!file)
        problem = "cannot read " + path;
    return file;
}

// The line an end of the game is told at: its end line, or, for a record
// without one, its last line.
int EndLineOf(const TRecordedGame& game)
{
    if (game.EndLine > 0)
        return game.EndLine;
    return game.MoveLines.empty() ? game.Line : game.MoveLines.back();
}

// Holds the record's end to where the rules leave the game; empty when they
// agree, else what is wrong.
std::string CompareEndByRules(const TRecordedGame& game, const TRecordCheck& check)
{
    const TGameEnd ruled = check.Finished() ? FinishedEnd(check.State.Loser) : TGameEnd::Unfinished;
    // A record without an end line was written of finished games only.
    if (game.End == ruled || (game.End == TGameEnd::Unstated && check.Finished()))
        return {};
    if (!check.Finished()) {
        const std::string ends = game.End == TGameEnd::Unstated
                                     ? "the record ends without an end line"
                                     : "the record ends the game (" + EndText(game.End) + ")";
        return ends + " where it goes on: " + WhatComesNext(check);
    }
    if (game.End == TGameEnd::Unfinished)
        return "the game ends here (" + EndText(ruled) + "), the record says it was stopped";
    return "the game ends here (" + EndText(ruled) + "), the record says " + EndText(game.End);
}

// Plays the game's moves on the rules state, before the engine plays it
// again: names the line of the first move that is not legal or not what the
// rules make happen, or of an end the rules do not reach. Empty when it all
// holds, or for a game without its deck (stopped before the shuffle), which
// the replay alone checks.
std::string CheckByRules(const TRecordedGame& game, const TSimOptions& options)
{
    if (!options.Deck)
        return {};
    const TRecordStart start{*options.Deck, options.Cards, options.Portion, options.LoserBefore};
    const TRecordCheck check = CheckRecordedGame(start, game.Moves);
    if (!check.Ok())
        return "line " + std::to_string(game.MoveLines[check.BadRecord]) + ": " + check.Problem;
    const std::string end = CompareEndByRules(game, check);
    return end.empty() ? end : "line " + std::to_string(EndLineOf(game)) + ": " + end;
}

}  // namespace

TReplayOutcome ReplayRecordFile(const std::string& path, bool trace, std::FILE* out)
{
    std::string problem;
    std::FILE* file = OpenRecord(path, problem);
    if (!file)
        return {rcBadRecord, "--replay: " + problem};
    std::vector<TRecordedGame> recorded;
    const bool read = ReadRecord(file, recorded, problem);
    std::fclose(file);
    if (!read)
        return {rcBadRecord, path + ": " + problem};

    std::vector<TSimOptions> games(recorded.size());
    for (std::size_t g = 0; g < recorded.size(); ++g) {
        problem = ReadGameLine(recorded[g].Arguments, games[g]);
        if (!problem.empty())
            return {rcBadRecord, path + ": line " + std::to_string(recorded[g].Line) + ": " + problem};
    }
    for (std::size_t g = 0; g < recorded.size(); ++g) {
        problem = CheckByRules(recorded[g], games[g]);
        if (!problem.empty())
            return {rcReplayDiffers, "refused by the rules: " + path + ": " + problem};
    }
    for (std::size_t g = 0; g < recorded.size(); ++g)
        if (DecidesByTime(games[g]))
            return {rcNotReplayable,
                    path + ": line " + std::to_string(recorded[g].Line) +
                        ": not replayable: a searching player thought for " +
                        std::to_string(games[g].Budget.Milliseconds) +
                        " ms per decision, so its decisions depend on the time; record with --think-ms 0 "
                        "--iterations N to replay"};

    std::int64_t moves = 0;
    for (std::size_t g = 0; g < recorded.size(); ++g) {
        TSimOptions& options = games[g];
        options.Out = out;
        options.Trace = trace;
        options.Expected = &recorded[g];
        // The record says where the game ends; a replay that goes past it is
        // stopped by the comparison.
        options.MaxMoves = std::numeric_limits<std::int64_t>::max();
        TSimulator simulator(options);
        const bool same = simulator.Run(1);
        if (out)
            std::fflush(out);
        if (!same)
            return {rcReplayDiffers, "replay differs: " + path + ": line " + std::to_string(recorded[g].Line) +
                                         ": " + simulator.Result().Violation};
        moves += static_cast<std::int64_t>(recorded[g].Moves.size());
    }
    return {rcReplayedSame, "replayed: " + std::to_string(recorded.size()) + " games, " + std::to_string(moves) +
                                " moves, every move as recorded"};
}
