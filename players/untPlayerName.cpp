/*
 * Trims and cuts player names: the trimming strips only spaces and tabs, and the cut counts
 * characters by their UTF-8 lead bytes.
 */
#include "players/untPlayerName.h"

std::string CutName(std::string_view utf8)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // A character begins at every byte that is not a continuation byte.
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80 && ++characters > MaxNameLength)
            return std::string(utf8.substr(0, i));
    }
    return std::string(utf8);
}

std::string StoredName(std::string_view typed)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!typed.empty() && blank(typed.front()))
        typed.remove_prefix(1);
    while (!typed.empty() && blank(typed.back()))
        typed.remove_suffix(1);
    return std::string(typed);
}
