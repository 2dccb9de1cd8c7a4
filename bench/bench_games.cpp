// Whole games per second: three computer-driven seats from the shuffle to the
// play-again question, seat 0 played by the computer players' decisions
// through the mouse just as the simulator plays it. Once with the debug log
// discarded (the simulator's normal run) and once with it collected, which
// formats every decision block. The rule checks of the simulator are off in
// the first two; the third shows what they cost.
#include <benchmark/benchmark.h>

#include "ai/untPlayout.h"
#include "support/sim/untSimulator.h"

namespace {

void PlayGames(benchmark::State& state, bool keepDebug, bool check)
{
    TSimOptions options;
    options.Seed = 1;
    options.Policy = TSeatPolicy::AI;
    options.KeepDebug = keepDebug;
    options.Check = check;
    TSimulator simulator(options);
    for (auto _ : state) {
        if (!simulator.Run(1)) {
            state.SkipWithError(simulator.Result().Violation.c_str());
            break;
        }
    }
    // items_per_second is games per second.
    state.SetItemsProcessed(simulator.Result().Games);
}

void BM_GamesLogDiscarded(benchmark::State& state)
{
    PlayGames(state, false, false);
}
BENCHMARK(BM_GamesLogDiscarded);

void BM_GamesLogKept(benchmark::State& state)
{
    PlayGames(state, true, false);
}
BENCHMARK(BM_GamesLogKept);

void BM_GamesChecked(benchmark::State& state)
{
    PlayGames(state, false, true);
}
BENCHMARK(BM_GamesChecked);

}  // namespace

// The searching player's play-outs: from a fresh deal, a compact game played
// to its end on one core, by random legal moves (the measure of the compact
// game itself) and by the rule of thumb the search plays out with. Each
// play-out starts from another deck.
namespace {

void PlayOuts(benchmark::State& state, TPlayoutPolicy policy)
{
    TFastRandom random(7);
    std::array<TCard, CardCount> deck{};
    for (int c = 0; c < CardCount; ++c)
        deck[c] = static_cast<TCard>(c);
    for (auto _ : state) {
        for (int i = CardCount - 1; i > 0; --i)
            std::swap(deck[i], deck[random.Below(i + 1)]);
        TRulesState game = DealtRulesState(deck);
        benchmark::DoNotOptimize(PlayOut(game, random, policy));
    }
    // items_per_second is play-outs per second.
    state.SetItemsProcessed(state.iterations());
}

void BM_CompactRandomPlayouts(benchmark::State& state)
{
    PlayOuts(state, TPlayoutPolicy::Random);
}
BENCHMARK(BM_CompactRandomPlayouts);

void BM_CompactRuleOfThumbPlayouts(benchmark::State& state)
{
    PlayOuts(state, TPlayoutPolicy::RuleOfThumb);
}
BENCHMARK(BM_CompactRuleOfThumbPlayouts);

}  // namespace
