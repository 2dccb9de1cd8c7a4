// The table window's costs, measured off screen: the CPU time of one
// animation frame while the 18 cards of the opening deal fly, the CPU a game
// uses while it waits for the human, and the time from creating the window
// to its first showing.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <sys/resource.h>

#include "game/untGame.h"
#include "game/untRandom.h"
#include "players/untTop.h"
#include "settings/untOptions.h"
#include "ui/untMain.h"

namespace {

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The 36 cards gathered in the deck, then six dealt to each seat in one go:
// 18 cards start flying at once, as in the opening deal.
void DealEighteen()
{
    ResetCardState();
    CreateGameHolders(CardTable->TableWidth(), CardTable->TableHeight());
    for (int c = 0; c < CardCount; ++c) {
        CardTable->SetCardPlace(static_cast<TCard>(c), sfShown | sfFaceDown, {300, 10, 300 + CardWidth, 10 + CardHeight},
                                hNone);
        Deck->Add(static_cast<TCard>(c));
    }
    while (MainWindow->Animator.Busy())
        MainWindow->AnimTimerTimer();
    for (int portion = 0; portion < 6; ++portion)
        for (int seat = 0; seat < 3; ++seat)
            Deck->MoveCard(Deck->Count - 1, *Gamers[seat]);
}

void BM_AnimationFrameOfTheDeal(benchmark::State& state)
{
    TCardTable table;
    table.FormShow();
    table.show();
    if (!QTest::qWaitForWindowExposed(&table))
        return state.SkipWithError("the window was never shown");
    DealEighteen();
    std::int64_t frames = 0;
    for (auto _ : state) {
        if (!table.Animator.Busy()) {
            state.PauseTiming();
            DealEighteen();
            state.ResumeTiming();
        }
        table.AnimTimerTimer();
        ++frames;
    }
    state.SetItemsProcessed(frames);
    state.counters["frames"] = static_cast<double>(frames);
    table.AnimTimer->stop();
    CardGame.Finish();
}
BENCHMARK(BM_AnimationFrameOfTheDeal)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

void BM_WaitingForTheHuman(benchmark::State& state)
{
    for (auto _ : state) {
        TCardTable table;
        table.FormShow();
        table.show();
        if (!QTest::qWaitForWindowExposed(&table))
            return state.SkipWithError("the window was never shown");
        RandSeed(5);
        table.MessageBoxHook = [](const std::string&, const std::string& caption, TMsgIcon, TMsgButtons) {
            return caption == "Игра завершена" ? TModalResult::No : TModalResult::Ok;
        };
        Seats[0].Name = "Игрок";
        // Once it is the human's turn and the cards have come to rest, watch
        // the CPU for five seconds while nobody touches the mouse.
        double cpuAtStart = -1, cpuUsed = 0;
        QElapsedTimer wall;
        QTimer watcher;
        watcher.setInterval(50);
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            const bool humansTurn = ((CardGame.State == gsAttack || CardGame.State == gsThrowIn) && Attacker == hHuman) ||
                                    ((CardGame.State == gsDefend || CardGame.State == gsDecide) && Defender == hHuman);
            if (cpuAtStart < 0 && humansTurn && !table.Animator.Busy()) {
                cpuAtStart = CpuSeconds();
                wall.start();
            } else if (cpuAtStart >= 0 && wall.elapsed() >= 5000) {
                cpuUsed = CpuSeconds() - cpuAtStart;
                CardGame.Aborted = true;
                watcher.stop();
            }
        });
        watcher.start();
        table.actNewGameExecute();
        state.counters["cpu_percent_of_a_core"] = cpuAtStart < 0 ? -1 : 100.0 * cpuUsed / (wall.elapsed() / 1000.0);
    }
}
BENCHMARK(BM_WaitingForTheHuman)->Iterations(1)->Unit(benchmark::kSecond);

void BM_StartUpToFirstShow(benchmark::State& state)
{
    for (auto _ : state) {
        TCardTable table;
        table.FormShow();
        table.show();
        if (!QTest::qWaitForWindowExposed(&table))
            return state.SkipWithError("the window was never shown");
    }
}
BENCHMARK(BM_StartUpToFirstShow)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SoundEnabled = false;
    TopOnStart = false;  // no top ten before the window: nobody would close it
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
