// kavenda3-sim: plays many whole games headless from a seed, checks every
// move against the rules and reports the results. Seat 0 is played through
// the mouse by a policy; seats 1 and 2 are the computer players.
//
// Exit codes: 0 all games played and every rule held, 1 a rule was broken
// (the seed, the game and the move are printed, with the arguments that
// replay the game), 2 bad arguments.
#include <algorithm>
#include <chrono>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "game/untFixedDeck.h"
#include "settings/untOptions.h"
#include "support/sim/untSimulator.h"

namespace {

// A share in per cent with its 95 % Wilson interval.
struct TShare {
    double Rate = 0, Low = 0, High = 0;
};

TShare LossShare(std::int64_t lost, std::int64_t games)
{
    if (games <= 0)
        return {};
    constexpr double z = 1.959964;
    const double n = static_cast<double>(games), p = static_cast<double>(lost) / n;
    const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
    return {100 * p, 100 * std::max(0.0, centre - half), 100 * std::min(1.0, centre + half)};
}

// The middle of the times, in milliseconds; 0 for none.
double Median(std::vector<float> times)
{
    if (times.empty())
        return 0;
    const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
    std::nth_element(times.begin(), middle, times.end());
    return *middle;
}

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
    "  --record FILE   write every finished game to FILE: a line \"game: \" with the arguments\n"
    "                  that replay it, then one line per move: seat, kind, card number or -\n"
    "  --replay FILE   play the games of a record again and check that every move is the one\n"
    "                  recorded; exit 1 at the first that is not\n"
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
    std::exit(2);
}

template <typename T>
T Number(std::string_view option, std::string_view text, T lowest, T highest)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < lowest || value > highest)
        BadArguments(std::string(option) + " wants a whole number from " + std::to_string(lowest) + " to " +
                     std::to_string(highest) + ", not \"" + std::string(text) + "\"");
    return value;
}

std::array<TCard, CardCount> ParseDeck(std::string_view text)
{
    std::array<TCard, CardCount> deck{};
    int n = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        const std::string_view item = text.substr(start, comma == std::string_view::npos ? comma : comma - start);
        if (n == CardCount)
            BadArguments("--deck holds more than 36 cards");
        int card = -1;
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), card);
        if (error != std::errc() || end != item.data() + item.size() || card < 0 || card >= CardCount)
            BadArguments("--deck: \"" + std::string(item) + "\" is not a card 0..35");
        deck[n++] = static_cast<TCard>(card);
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    if (n != CardCount)
        BadArguments("--deck holds " + std::to_string(n) + " cards, not 36");
    if (!IsWholeDeck(deck))
        BadArguments("--deck is not a permutation of the cards 0..35: a card is missing or repeated");
    return deck;
}

struct TArguments {
    TSimOptions Options;
    std::int64_t Games = 1000;
    std::string RecordPath, ReplayPath;
};

// Reads the options into `arguments`; a record's header line is read the same way.
void ParseArguments(const std::vector<std::string_view>& args, TArguments& arguments)
{
    TSimOptions& options = arguments.Options;
    std::int64_t& games = arguments.Games;
    const int argc = static_cast<int>(args.size());
    for (int i = 0; i < argc; ++i) {
        const std::string_view option = args[i];
        if (option == "--help" || option == "-h") {
            std::fputs(Usage, stdout);
            std::exit(0);
        }
        if (option == "--trace") {
            options.Trace = true;
            continue;
        }
        if (option == "--check-compact") {
            options.CheckCompact = true;
            continue;
        }
        static constexpr std::string_view valued[] = {"--games",   "--seed",  "--policy",     "--deck",
                                                      "--max-moves", "--cards", "--portion",    "--loser",
                                                      "--first-game", "--record", "--replay",   "--seat1",
                                                      "--seat2", "--think-ms", "--iterations"};
        if (std::find(std::begin(valued), std::end(valued), option) == std::end(valued))
            BadArguments("unknown option " + std::string(option));
        if (i + 1 >= argc)
            BadArguments("missing value after " + std::string(option));
        const std::string_view value = args[++i];
        constexpr auto intMax = std::numeric_limits<int>::max();
        constexpr auto intMin = std::numeric_limits<int>::min();
        constexpr auto int64Max = std::numeric_limits<std::int64_t>::max();
        if (option == "--games") {
            games = Number<std::int64_t>(option, value, 0, int64Max);
        } else if (option == "--seed") {
            options.Seed = Number<std::uint64_t>(option, value, 0, std::numeric_limits<std::uint64_t>::max());
        } else if (option == "--policy") {
            const auto policy = PolicyFromName(std::string(value));
            if (!policy)
                BadArguments("--policy is first, random or ai, not \"" + std::string(value) + "\"");
            options.Policy = *policy;
        } else if (option == "--deck") {
            options.Deck = ParseDeck(value);
        } else if (option == "--max-moves") {
            options.MaxMoves = Number<std::int64_t>(option, value, 1, int64Max);
        } else if (option == "--cards") {
            options.Cards = Number<int>(option, value, intMin, intMax);
        } else if (option == "--portion") {
            options.Portion = Number<int>(option, value, intMin, intMax);
        } else if (option == "--loser") {
            options.LoserBefore = value == "none" ? 255 : static_cast<std::uint8_t>(Number<int>(option, value, 0, 2));
        } else if (option == "--first-game") {
            options.FirstGame = Number<std::int64_t>(option, value, 1, int64Max / 4);
        } else if (option == "--record") {
            arguments.RecordPath = value;
        } else if (option == "--replay") {
            arguments.ReplayPath = value;
        } else if (option == "--seat1" || option == "--seat2") {
            const auto level = LevelFromName(std::string(value));
            if (!level)
                BadArguments(std::string(option) + " is easy, normal or strong, not \"" + std::string(value) + "\"");
            options.SeatLevels[option == "--seat1" ? 1 : 2] = static_cast<std::int8_t>(*level);
        } else if (option == "--think-ms") {
            options.Budget.Milliseconds = Number<std::int32_t>(option, value, 0, 3'600'000);
        } else if (option == "--iterations") {
            options.Budget.Iterations = Number<std::int32_t>(option, value, 0, intMax);
        }
    }
}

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

// Plays the games of the record at `path` again, each on its own.
int Replay(const TArguments& base)
{
    std::FILE* file = std::fopen(base.ReplayPath.c_str(), "rb");
    if (!file)
        BadArguments("--replay: cannot read " + base.ReplayPath);
    std::vector<TRecordedGame> recorded;
    std::string problem;
    const bool read = ReadRecord(file, recorded, problem);
    std::fclose(file);
    if (!read) {
        std::fprintf(stderr, "kavenda3-sim: %s: %s\n", base.ReplayPath.c_str(), problem.c_str());
        return 2;
    }
    std::int64_t moves = 0;
    for (const TRecordedGame& game : recorded) {
        TArguments arguments;
        arguments.Options.Out = stdout;
        arguments.Options.Trace = base.Options.Trace;
        ParseArguments(Words(game.Arguments), arguments);
        arguments.Options.Expected = &game.Moves;
        const bool ok = [&] {
            TSimulator simulator(arguments.Options);
            const bool played = simulator.Run(1);
            if (!played)
                std::fprintf(stderr, "replay differs: %s\n", simulator.Result().Violation.c_str());
            return played;
        }();
        std::fflush(stdout);
        if (!ok)
            return 1;
        moves += static_cast<std::int64_t>(game.Moves.size());
    }
    std::printf("replayed: %zu games, %lld moves, every move as recorded\n", recorded.size(),
                static_cast<long long>(moves));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    TArguments arguments;
    arguments.Options.Out = stdout;
    arguments.Options.TimeDecisions = true;
    ParseArguments(std::vector<std::string_view>(argv + 1, argv + argc), arguments);
    if (!arguments.ReplayPath.empty())
        return Replay(arguments);
    TSimOptions& options = arguments.Options;
    if (options.Budget.Milliseconds == 0 && options.Budget.Iterations == 0)
        BadArguments("--think-ms 0 wants --iterations: a strong player would not think at all");
    const std::int64_t games = arguments.Games;
    std::FILE* record = nullptr;
    if (!arguments.RecordPath.empty()) {
        record = std::fopen(arguments.RecordPath.c_str(), "wb");
        if (!record)
            BadArguments("--record: cannot write " + arguments.RecordPath);
        options.Record = record;
    }

    TSimulator simulator(options);
    const auto start = std::chrono::steady_clock::now();
    const bool ok = simulator.Run(games);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fflush(stdout);
    if (record && std::fclose(record) != 0) {
        std::fprintf(stderr, "kavenda3-sim: could not write %s\n", arguments.RecordPath.c_str());
        return 1;
    }

    const TSimResult& result = simulator.Result();
    if (!ok) {
        std::fprintf(stderr, "rule broken: %s\n", result.Violation.c_str());
        return 1;
    }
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
    for (int level = ailEasy; level <= ailStrong; ++level) {
        if (result.DecisionTimes[level].empty())
            continue;
        const double median = Median(result.DecisionTimes[level]);
        if (median < 1)
            std::printf("%s %s %.1f µs", separator, LevelName(level), median * 1000);
        else
            std::printf("%s %s %.1f ms", separator, LevelName(level), median);
        separator = ",";
    }
    std::printf("\n");
    std::printf("draws: %lld\n", static_cast<long long>(result.Draws));
    std::printf("unfinished: %lld\n", static_cast<long long>(result.Unfinished));
    std::printf("bouts per game: %.2f\n", finished > 0 ? static_cast<double>(result.Bouts) / finished : 0.0);
    std::printf("moves per game: %.2f\n", finished > 0 ? static_cast<double>(result.Moves) / finished : 0.0);
    std::printf("games per second: %.0f\n", seconds > 0 ? result.Games / seconds : 0.0);
    return 0;
}
