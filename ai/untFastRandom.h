// The searching player's own random numbers: a small generator that costs a
// few instructions per draw, since a search draws millions of them. It is
// seeded once per decision, so that a search of a fixed number of rounds
// makes the same choice every time.
#pragma once

#include <cstdint>

class TFastRandom {
public:
    explicit TFastRandom(std::uint64_t seed) : State(seed) {}

    std::uint64_t Next()
    {
        // SplitMix64: every seed, even 0, gives a full-period sequence.
        std::uint64_t z = (State += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // 0 .. n - 1 for n of at least 1.
    int Below(int n)
    {
        return static_cast<int>(((Next() >> 32) * static_cast<std::uint64_t>(n)) >> 32);
    }

private:
    std::uint64_t State;
};
