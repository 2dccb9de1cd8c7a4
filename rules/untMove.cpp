#include "rules/untMove.h"

#include <array>
#include <charconv>

namespace {

constexpr std::array<std::string_view, 8> KindNames{"lead", "cover", "throwin", "pass",
                                                    "giveup", "take", "discard", "refill"};

bool ReadNumber(std::string_view text, int& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string_view MoveKindName(TMoveKind kind)
{
    const auto index = static_cast<std::size_t>(kind);
    return index < KindNames.size() ? KindNames[index] : std::string_view("?");
}

std::optional<TMoveKind> MoveKindFromName(std::string_view name)
{
    for (std::size_t i = 0; i < KindNames.size(); ++i)
        if (KindNames[i] == name)
            return static_cast<TMoveKind>(i);
    return std::nullopt;
}

std::string MoveText(const TMove& move)
{
    std::string text = std::to_string(move.Seat);
    text += ' ';
    text += MoveKindName(move.Kind);
    text += ' ';
    text += move.Card == NoCard ? std::string("-") : std::to_string(move.Card);
    return text;
}

std::optional<TMove> ParseMove(std::string_view text)
{
    const std::size_t first = text.find(' ');
    const std::size_t second = first == std::string_view::npos ? first : text.find(' ', first + 1);
    if (second == std::string_view::npos)
        return std::nullopt;
    int seat = -1;
    if (!ReadNumber(text.substr(0, first), seat) || !IsSeat(seat))
        return std::nullopt;
    const auto kind = MoveKindFromName(text.substr(first + 1, second - first - 1));
    if (!kind)
        return std::nullopt;
    const std::string_view cardText = text.substr(second + 1);
    TMove move{static_cast<std::uint8_t>(seat), *kind, NoCard};
    if (cardText != "-") {
        int card = -1;
        if (!ReadNumber(cardText, card) || card < 0 || card >= CardCount)
            return std::nullopt;
        move.Card = static_cast<TCard>(card);
    }
    return move;
}
