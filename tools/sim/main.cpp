// kavenda3-sim: plays many whole games headless from a seed, checks every
// move against the rules and reports the results. Seat 0 is played through
// the mouse by a policy; seats 1 and 2 are the computer players.
//
// Exit codes: 0 all games played and every rule held (or, with --replay,
// every game replayed as recorded), 1 a rule was broken or a replay differs
// (the seed, the game and the move are printed, with the arguments that
// replay the game), 2 bad arguments or a bad record, 3 a record that cannot
// be replayed (its decisions depended on time).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "base/untOptions.h"
#include "support/sim/untReplay.h"
#include "support/sim/untSimArguments.h"
#include "support/sim/untSimulator.h"

namespace {

// A share in per cent with its 95 % Wilson interval.
struct TShare {
    double Rate = 0, Low = 0, High = 0;
};

TShare LossShare(std::int64_t lost, std::int64_t games)
{
    // No finished games gives a share of all zeros rather than a division by zero, e.g. with
    // --games 0 or when every game was stopped unfinished.
    if (games <= 0)
        return {};
    // The two-sided 95 % normal quantile; z*z/n appears in both the centre and the half-width of
    // the Wilson interval.
    constexpr double z = 1.959964;
    const double n = static_cast<double>(games), p = static_cast<double>(lost) / n;
    // Worked example: 10 losses in 100 games gives p 0.1, z*z about 3.8415, and a centre of
    // 0.119207 / 1.038415, about 0.1148.
    const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    // Same example: sqrt(0.0009 + 0.000096) is about 0.03156, and times z divided by 1.038415
    // gives a half-width of about 0.0596, so the interval is 5.5 % to 17.4 % around a rate of 10
    // %.
    const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
    // With no losses, the centre and half-width are equal in exact arithmetic, so rounding could
    // push the low end just below 0; the clamps keep both ends within 0 to 100.
    return {100 * p, 100 * std::max(0.0, centre - half), 100 * std::min(1.0, centre + half)};
}

// The middle of the times, in milliseconds; 0 for none.
double Median(std::vector<float> times)
{
    if (times.empty())
        return 0;
    // For an even count this picks the upper of the two middle values, not their average: of 4
    // times it returns the third smallest.
    const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
    // The vector is taken by value, so nth_element reorders only this copy and the result's times
    // keep their order.
    std::nth_element(times.begin(), middle, times.end());
    return *middle;
}

// The same text is printed for --help and appended after every argument error.
constexpr const char* Usage =
    "usage: kavenda3-sim [--games N] [--seed S] [--policy first|random|ai] [--deck c0,c1,...,c35]\n"
    "                    [--trace] [--max-moves M] [--cards N] [--portion N]\n"
    "                    [--loser 0|1|2|none] [--first-game N] [--record FILE] [--replay FILE]\n"
    "                    [--seat1 LEVEL] [--seat2 LEVEL] [--think-ms N] [--iterations N]\n"
    "                    [--check-compact]\n"
    "  --games N       games to play (default 1000)\n"
    "  --seed S        the seed of every random choice (default 1)\n"
    "  --policy P      how seat 0 plays: first (the first card that may be played), random, ai\n"
    "                  (the computer players' decisions); default first\n"
    "  --deck ...      the deck of the first game: the 36 cards 0..35, bottom card (trump) first,\n"
    "                  dealt from the end\n"
    "  --trace         print the debug log of every game and each game's result\n"
    "  --max-moves M   stop a game after M moves (default 5000)\n"
    "  --cards N       cards a hand is filled up to (default 6)\n"
    "  --portion N     cards per portion in the opening deal (default 3)\n"
    "  --loser L       the loser of the game before the first (default none)\n"
    "  --first-game N  the number of the first game (default 1); with --loser and --deck it\n"
    "                  replays one game of a longer run\n"
    "  --record FILE   write every game to FILE: a line \"game: \" with the options that play it\n"
    "                  again, one line per move (seat, kind, card number or -), and a line\n"
    "                  \"end: \" with its end (loser 0, 1 or 2, draw, or unfinished when stopped)\n"
    "  --replay FILE   play the games of a record again and check every move and every end;\n"
    "                  exit 1 at the first that differs, 3 when a game searched by time\n"
    "  --seat1 LEVEL   the left computer player's level: easy (a beginner who slips now and then),\n"
    "                  normal (the players' own decisions, the default) or strong (searches)\n"
    "  --seat2 LEVEL   the right computer player's level, likewise\n"
    "  --think-ms N    the time a strong player searches per decision (default 300; 0 for no\n"
    "                  limit of time, with --iterations)\n"
    "  --iterations N  the rounds a strong player searches per decision (default 0, no limit);\n"
    "                  with --think-ms 0 the same seed plays the same games\n"
    "  --check-compact hold the strong player's compact game to the engine at every step\n";

[[noreturn]] void BadArguments(const std::string& message)
{
    std::fprintf(stderr, "kavenda3-sim: %s\n%s", message.c_str(), Usage);
    // Exit code 2 is the documented code for bad arguments; being noreturn lets callers skip an
    // else after each check.
    std::exit(2);
}

struct TArguments {
    TSimOptions Options;
    // --games 0 is accepted, and the report then shows zero rates because LossShare guards against
    // no finished games.
    std::int64_t Games = 1000;
    // An empty path means the option was not given; main tests for emptiness to decide whether to
    // record or replay.
    std::string RecordPath, ReplayPath;
};

// Reads the command line into `arguments`.
void ParseArguments(const std::vector<std::string_view>& args, TArguments& arguments)
{
    TSimOptions& options = arguments.Options;
    const int argc = static_cast<int>(args.size());
    for (int i = 0; i < argc; ++i) {
        const std::string_view option = args[i];
        if (option == "--help" || option == "-h") {
            std::fputs(Usage, stdout);
            std::exit(0);
        }
        // The two flags without a value are handled first so that they never consume the next
        // argument.
        if (option == "--trace") {
            options.Trace = true;
            continue;
        }
        if (option == "--check-compact") {
            options.CheckCompact = true;
            continue;
        }
        static constexpr std::string_view valued[] = {"--games", "--max-moves", "--record", "--replay"};
        // Any option that is neither a game option nor one of the four main-only options is
        // rejected before a value is read.
        if (!IsGameOption(option) && std::find(std::begin(valued), std::end(valued), option) == std::end(valued))
            BadArguments("unknown option " + std::string(option));
        if (i + 1 >= argc)
            BadArguments("missing value after " + std::string(option));
        // Pre-increment consumes the value, so the loop does not treat it as an option on the next
        // pass.
        const std::string_view value = args[++i];
        constexpr auto int64Max = std::numeric_limits<std::int64_t>::max();
        std::string problem;
        // --games may be 0 while --max-moves must be at least 1; a non-empty returned problem
        // means the number was rejected.
        if (option == "--games")
            problem = ReadNumber<std::int64_t>(option, value, 0, int64Max, arguments.Games);
        else if (option == "--max-moves")
            problem = ReadNumber<std::int64_t>(option, value, 1, int64Max, options.MaxMoves);
        else if (option == "--record")
            arguments.RecordPath = value;
        else if (option == "--replay")
            arguments.ReplayPath = value;
        else
            problem = ReadGameOption(option, value, options);
        if (!problem.empty())
            BadArguments(problem);
    }
}

// Plays the games of the record again, each on its own.
int Replay(const TArguments& arguments)
{
    // The trace setting from the command line is passed on, so --trace also prints during replay.
    const TReplayOutcome outcome = ReplayRecordFile(arguments.ReplayPath, arguments.Options.Trace, stdout);
    // Flushing stdout first keeps the replay's own output ahead of the final message, which may go
    // to stderr.
    std::fflush(stdout);
    if (outcome.Code == rcReplayedSame)
        std::printf("%s\n", outcome.Message.c_str());
    else
        std::fprintf(stderr, "kavenda3-sim: %s\n", outcome.Message.c_str());
    // The outcome's code becomes the exit code directly, so replay results map onto the documented
    // exit codes.
    return outcome.Code;
}

}  // namespace

int main(int argc, char** argv)
{
    TArguments arguments;
    arguments.Options.Out = stdout;
    // These defaults are set before parsing; decisions are timed so the median times can be
    // reported.
    arguments.Options.TimeDecisions = true;
    ParseArguments(std::vector<std::string_view>(argv + 1, argv + argc), arguments);
    if (!arguments.ReplayPath.empty())
        return Replay(arguments);
    TSimOptions& options = arguments.Options;
    // This check runs whatever the seats' levels are, so --think-ms 0 without --iterations is
    // refused even when no seat is strong.
    if (options.Budget.Milliseconds == 0 && options.Budget.Iterations == 0)
        BadArguments("--think-ms 0 wants --iterations: a strong player would not think at all");
    const std::int64_t games = arguments.Games;
    std::FILE* record = nullptr;
    if (!arguments.RecordPath.empty()) {
        // Binary mode writes the record's line ends unchanged.
        record = std::fopen(arguments.RecordPath.c_str(), "wb");
        if (!record)
            BadArguments("--record: cannot write " + arguments.RecordPath);
        // The file is handed over before the simulator is built from the options.
        options.Record = record;
    }

    TSimulator simulator(options);
    // Only Run is timed, so parsing and the report do not count towards games per second.
    const auto start = std::chrono::steady_clock::now();
    const bool ok = simulator.Run(games);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fflush(stdout);
    // A failed close means the record may be incomplete; it gives exit 1 even when every game kept
    // the rules.
    if (record && std::fclose(record) != 0) {
        std::fprintf(stderr, "kavenda3-sim: could not write %s\n", arguments.RecordPath.c_str());
        return 1;
    }

    const TSimResult& result = simulator.Result();
    // A broken rule ends the run with its description and no statistics.
    if (!ok) {
        std::fprintf(stderr, "rule broken: %s\n", result.Violation.c_str());
        return 1;
    }
    // Draws stay in the finished count, so the three loss rates add up to less than 100 % when
    // there are draws.
    const std::int64_t finished = result.Games - result.Unfinished;
    std::printf("games: %lld (seed %llu, policy %s)\n", static_cast<long long>(result.Games),
                static_cast<unsigned long long>(options.Seed), PolicyName(options.Policy));
    std::printf("losses: seat 0: %lld, seat 1: %lld, seat 2: %lld\n", static_cast<long long>(result.Losses[0]),
                static_cast<long long>(result.Losses[1]), static_cast<long long>(result.Losses[2]));
    // Each seat's share of the finished games lost, with its 95 % (Wilson)
    // interval: what a comparison of levels or policies needs to be read.
    std::printf("loss rate:");
    for (int seat = 0; seat < 3; ++seat) {
        const TShare share = LossShare(result.Losses[seat], finished);
        std::printf("%s seat %d: %.1f %% (%.1f-%.1f)", seat ? "," : "", seat, share.Rate, share.Low, share.High);
    }
    std::printf("\n");
    std::printf("levels: seat 1: %s, seat 2: %s\n", LevelName(options.SeatLevels[1]), LevelName(options.SeatLevels[2]));
    // The time a decision takes at each level that decided: the search's
    // budget is a bound on this.
    std::printf("median decision time:");
    const char* separator = "";
    // Levels with no timed decision are skipped, and the separator is only set after the first
    // level that is printed.
    for (int level = ailEasy; level <= ailStrong; ++level) {
        if (result.DecisionTimes[level].empty())
            continue;
        const double median = Median(result.DecisionTimes[level]);
        // A median under 1 ms is printed in microseconds; for example, 0.25 ms prints as 250.0 µs.
        if (median < 1)
            std::printf("%s %s %.1f µs", separator, LevelName(level), median * 1000);
        else
            std::printf("%s %s %.1f ms", separator, LevelName(level), median);
        separator = ",";
    }
    std::printf("\n");
    std::printf("draws: %lld\n", static_cast<long long>(result.Draws));
    std::printf("unfinished: %lld\n", static_cast<long long>(result.Unfinished));
    // Averages are per finished game, with 0 when none finished, to avoid a division by zero.
    std::printf("bouts per game: %.2f\n", finished > 0 ? static_cast<double>(result.Bouts) / finished : 0.0);
    std::printf("moves per game: %.2f\n", finished > 0 ? static_cast<double>(result.Moves) / finished : 0.0);
    std::printf("games per second: %.0f\n", seconds > 0 ? result.Games / seconds : 0.0);
    return 0;
}
