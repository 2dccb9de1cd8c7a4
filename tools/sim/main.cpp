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
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "game/untFixedDeck.h"
#include "tools/sim/untSimulator.h"

namespace {

constexpr const char* Usage =
    "usage: kavenda3-sim [--games N] [--seed S] [--policy first|random|ai] [--deck c0,c1,...,c35]\n"
    "                    [--trace] [--max-moves M] [--cards N] [--portion N]\n"
    "                    [--loser 0|1|2|none] [--first-game N]\n"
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
    "                  replays one game of a longer run\n";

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

}  // namespace

int main(int argc, char** argv)
{
    TSimOptions options;
    options.Out = stdout;
    std::int64_t games = 1000;

    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--help" || option == "-h") {
            std::fputs(Usage, stdout);
            return 0;
        }
        if (option == "--trace") {
            options.Trace = true;
            continue;
        }
        static constexpr std::string_view valued[] = {"--games", "--seed",    "--policy", "--deck",      "--max-moves",
                                                      "--cards", "--portion", "--loser",  "--first-game"};
        if (std::find(std::begin(valued), std::end(valued), option) == std::end(valued))
            BadArguments("unknown option " + std::string(option));
        if (i + 1 >= argc)
            BadArguments("missing value after " + std::string(option));
        const std::string_view value = argv[++i];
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
        }
    }

    TSimulator simulator(options);
    const auto start = std::chrono::steady_clock::now();
    const bool ok = simulator.Run(games);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fflush(stdout);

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
    std::printf("draws: %lld\n", static_cast<long long>(result.Draws));
    std::printf("unfinished: %lld\n", static_cast<long long>(result.Unfinished));
    std::printf("bouts per game: %.2f\n", finished > 0 ? static_cast<double>(result.Bouts) / finished : 0.0);
    std::printf("moves per game: %.2f\n", finished > 0 ? static_cast<double>(result.Moves) / finished : 0.0);
    std::printf("games per second: %.0f\n", seconds > 0 ? result.Games / seconds : 0.0);
    return 0;
}
