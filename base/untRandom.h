// The program's one random generator. It is seeded from the clock at
// start-up; tests and tools put a seeded or scripted source in its place so
// that games can be replayed.
#pragma once

#include <cstdint>
#include <random>

class TRandomSource {
public:
    virtual ~TRandomSource() = default;
    // A uniform integer 0 .. n - 1; n is at least 1.
    virtual int Next(int n) = 0;
};

// A Mersenne twister: the same seed gives the same sequence on every machine.
class TSeededRandom : public TRandomSource {
public:
    explicit TSeededRandom(std::uint64_t seed) : Engine(seed) {}
    int Next(int n) override;

private:
    std::mt19937_64 Engine;
};

// Random(n): 0 .. n - 1 from the current source; 0 when n is 0 or less,
// so a degenerate range never fails.
int Random(int n);

// Installs a source (not owned); nullptr goes back to the program's own.
void SetRandomSource(TRandomSource* source);
// Seeds the program's own generator from the clock (start-up).
void Randomize();
// Seeds the program's own generator with a fixed value (tools).
void RandSeed(std::uint64_t seed);
