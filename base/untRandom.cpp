#include "base/untRandom.h"

#include <chrono>

namespace {
TSeededRandom programRandom(0);
TRandomSource* currentSource = &programRandom;
}

int TSeededRandom::Next(int n)
{
    // Lemire-style multiply-shift: uniform enough, cheap, and fully
    // determined by the engine's output (unlike std::uniform_int_distribution,
    // whose algorithm differs between standard libraries).
    const std::uint64_t x = Engine() >> 32;
    return static_cast<int>((x * static_cast<std::uint64_t>(n)) >> 32);
}

int Random(int n)
{
    return n <= 0 ? 0 : currentSource->Next(n);
}

void SetRandomSource(TRandomSource* source)
{
    currentSource = source ? source : &programRandom;
}

void Randomize()
{
    RandSeed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
             static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

void RandSeed(std::uint64_t seed)
{
    programRandom = TSeededRandom(seed);
}
