#include "ai/untAI.h"

std::array<std::uint8_t, CardCount> CardKnowledge = [] {
    std::array<std::uint8_t, CardCount> all{};
    all.fill(Unknown);
    return all;
}();

std::array<std::int32_t, 6> HolderCounts{};
std::array<TCard, CardCount> TableCards{};
std::int32_t TableCount = 0;
std::uint8_t ActingSeat = 1;
std::array<TCard, CardCount> ActingHand{};
std::int32_t ActingHandCount = 0;
