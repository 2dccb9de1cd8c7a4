// Whole games per second: three computer-driven seats from the shuffle to the
// play-again question, seat 0 played by the computer players' decisions
// through the mouse just as the simulator plays it. Once with the debug log
// discarded (the simulator's normal run) and once with it collected, which
// formats every decision block. The rule checks of the simulator are off in
// the first two; the third shows what they cost.
#include <benchmark/benchmark.h>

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
