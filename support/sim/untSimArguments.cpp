/*
 * Reads the values of the options that describe one game into TSimOptions, both from the command
 * line and from a record's game lines. IsGameOption tells the caller whether a word belongs here,
 * and ReadGameOption then sets it or returns what is wrong. An empty string means the value was
 * stored. Numbers go through ReadNumber, which takes the whole value or nothing, and the deck goes
 * through ReadDeck.
 */
#include "support/sim/untSimArguments.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <limits>

#include "rules/untFixedDeck.h"
#include "base/untOptions.h"

namespace {

// Each word here has its own branch in ReadGameOption, so a listed word never reaches that
// function's last line.
constexpr std::string_view GameOptions[] = {"--seed",  "--policy", "--first-game", "--loser",    "--cards",     "--portion",
                                            "--deck", "--seat1",  "--seat2",      "--think-ms", "--iterations"};

// Splits the text at commas and parses each item as a card number, storing them in order. The deck
// is filled only up to a failing item, so the caller copies it only on an empty return.
std::string ReadDeck(std::string_view text, std::array<TCard, CardCount>& deck)
{
    int n = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        // With no comma left the length is npos, which takes the rest of the text. An empty text
        // or a trailing comma gives an empty item, which from_chars rejects.
        const std::string_view item = text.substr(start, comma == std::string_view::npos ? comma : comma - start);
        // Checked before parsing, so a 37th item fails here whatever it holds.
        if (n == CardCount)
            return "--deck holds more than 36 cards";
        int card = -1;
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), card);
        // The end check rejects items with trailing characters such as "5x". A parsed "-1" fails
        // the range test.
        if (error != std::errc() || end != item.data() + item.size() || card < 0 || card >= CardCount)
            return "--deck: \"" + std::string(item) + "\" is not a card 0..35";
        deck[n++] = static_cast<TCard>(card);
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    if (n != CardCount)
        return "--deck holds " + std::to_string(n) + " cards, not 36";
    // Thirty-six valid numbers can still repeat a card, and only this check catches that.
    if (!IsWholeDeck(deck))
        return "--deck is not a permutation of the cards 0..35: a card is missing or repeated";
    return {};
}

}  // namespace

// Parses the whole text as a T and stores it only when it lies in lowest..highest, so value is
// untouched on failure.
template <typename T>
std::string ReadNumber(std::string_view option, std::string_view text, T lowest, T highest, T& value)
{
    T read{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
    if (error != std::errc() || end != text.data() + text.size() || read < lowest || read > highest)
        return std::string(option) + " wants a whole number from " + std::to_string(lowest) + " to " +
               std::to_string(highest) + ", not \"" + std::string(text) + "\"";
    value = read;
    return {};
}

// Instantiates the std::int64_t version here, so other files that see only the header's
// declaration can use it.
template std::string ReadNumber<std::int64_t>(std::string_view, std::string_view, std::int64_t, std::int64_t,
                                              std::int64_t&);

bool IsGameOption(std::string_view option)
{
    return std::find(std::begin(GameOptions), std::end(GameOptions), option) != std::end(GameOptions);
}

std::string ReadGameOption(std::string_view option, std::string_view value, TSimOptions& options)
{
    constexpr auto intMax = std::numeric_limits<int>::max();
    constexpr auto intMin = std::numeric_limits<int>::min();
    constexpr auto int64Max = std::numeric_limits<std::int64_t>::max();
    if (option == "--seed")
        return ReadNumber<std::uint64_t>(option, value, 0, std::numeric_limits<std::uint64_t>::max(), options.Seed);
    if (option == "--policy") {
        const auto policy = PolicyFromName(std::string(value));
        if (!policy)
            return "--policy is first, random or ai, not \"" + std::string(value) + "\"";
        options.Policy = *policy;
        return {};
    }
    if (option == "--first-game")
        return ReadNumber<std::int64_t>(option, value, 1, int64Max / 4, options.FirstGame);
    if (option == "--loser") {
        // "none" stores 255, the value TSimOptions uses for "no game before".
        if (value == "none") {
            options.LoserBefore = 255;
            return {};
        }
        int loser = 0;
        std::string problem = ReadNumber<int>(option, value, 0, SeatCount - 1, loser);
        options.LoserBefore = static_cast<std::uint8_t>(loser);
        return problem;
    }
    if (option == "--cards")
        return ReadNumber<int>(option, value, intMin, intMax, options.Cards);
    if (option == "--portion")
        return ReadNumber<int>(option, value, intMin, intMax, options.Portion);
    if (option == "--deck") {
        std::array<TCard, CardCount> deck{};
        std::string problem = ReadDeck(value, deck);
        if (problem.empty())
            options.Deck = deck;
        return problem;
    }
    if (option == "--seat1" || option == "--seat2") {
        const auto level = LevelFromName(std::string(value));
        if (!level)
            return std::string(option) + " is easy, normal or strong, not \"" + std::string(value) + "\"";
        // Seat 0 has no level; only seats 1 and 2 take one.
        options.SeatLevels[option == "--seat1" ? 1 : 2] = static_cast<std::int8_t>(*level);
        return {};
    }
    // At most 3,600,000 ms, which is one hour per decision.
    if (option == "--think-ms")
        return ReadNumber<std::int32_t>(option, value, 0, 3'600'000, options.Budget.Milliseconds);
    if (option == "--iterations")
        return ReadNumber<std::int32_t>(option, value, 0, intMax, options.Budget.Iterations);
    return std::string(option) + " does not describe a game";
}
