// The computer players score every card of their hand with these measures on
// every decision, so their cost bounds how fast whole games can run.
#include <benchmark/benchmark.h>

#include "ai/untAI.h"
#include "engine/untProgramState.h"
#include "base/untRandom.h"

namespace {

// A mid-game view: six cards in the acting hand, some cards discarded, some
// on the table, the rest unknown.
void SetUpView()
{
    ResetProgramState();
    TrumpSuit = 2;
    TSeededRandom random(7);
    for (int c = 0; c < CardCount; ++c) {
        const int r = random.Next(6);
        if (r == 0)
            CardKnowledge[c] = hDiscard;
        else if (r == 1)
            CardKnowledge[c] = hTable;
    }
    ActingSeat = 1;
    ActingHandCount = 6;
    const TCard hand[] = {35, 26, 17, 8, 12, 3};
    for (int i = 0; i < 6; ++i)
        ActingHand[i] = hand[i];
    TableCount = 2;
    TableCards[0] = 21;
    TableCards[1] = 3;
    HolderCounts = {6, 6, 6, 10, 6, 2};
}

void BM_ScoreHandForAttack(benchmark::State& state)
{
    SetUpView();
    for (auto _ : state) {
        std::int32_t sum = 0;
        for (int i = 0; i < ActingHandCount; ++i) {
            const TCard c = ActingHand[i];
            sum += CardStrength(c) + AttackChance(c, 2) + PairValue(c, true);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * ActingHandCount);
}
BENCHMARK(BM_ScoreHandForAttack);

void BM_ScoreHandForDefence(benchmark::State& state)
{
    SetUpView();
    for (auto _ : state) {
        std::int32_t sum = 0;
        for (int i = 0; i < ActingHandCount; ++i) {
            const TCard c = ActingHand[i];
            sum += CardStrength(c) + ThrowInRisk(c);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * ActingHandCount);
}
BENCHMARK(BM_ScoreHandForDefence);

}  // namespace
