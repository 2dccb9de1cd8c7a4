#include "rules/untCardKnowledge.h"

std::array<std::uint8_t, CardCount> CardKnowledge = [] {
    std::array<std::uint8_t, CardCount> all{};
    all.fill(Unknown);
    return all;
}();

void ResetKnowledge() { CardKnowledge.fill(Unknown); }

void RecordCardMove(TCard card, std::uint8_t dest)
{
    if (CardKnowledge[card] != Unknown || dest == hTable)
        CardKnowledge[card] = dest;
}
