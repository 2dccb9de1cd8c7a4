// The table window's costs, measured off screen: the CPU time of one
// animation frame while the 18 cards of the opening deal fly, the CPU a game
// uses while it waits for the human, the time from creating the window to
// its first showing, and the memory the process holds once a whole game has
// been played in the window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <string>
#include <sys/resource.h>

#include "engine/untGame.h"
#include "engine/untProgramState.h"
#include "base/untRandom.h"
#include "players/untTop.h"
#include "base/untOptions.h"
#include "settings/untOptionsModel.h"
#include "ui/untMain.h"
#include "support/TempFolder.h"
#include "support/WindowPerson.h"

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

// The window shown with its client at the size the arguments give (the
// design size, or the table scaled by 2 or by 3, as maximised on a large
// screen); false when it never showed at that size.
bool ShowAtSize(TCardTable& table, const benchmark::State& state)
{
    table.FormShow();
    table.show();
    if (!QTest::qWaitForWindowExposed(&table))
        return false;
    const QSize client(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    table.resize(client + QSize(0, table.menuBar()->height()));
    return QTest::qWaitFor([&] { return table.centralWidget()->size() == client; });
}

void ScaledSizes(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"width", "height"});
    b->Args({592, 434});
    b->Args({1184, 868});
    b->Args({1776, 1302});
}

void BM_AnimationFrameOfTheDeal(benchmark::State& state)
{
    TCardTable table;
    if (!ShowAtSize(table, state))
        return state.SkipWithError("the window was never shown at its size");
    state.counters["factor"] = table.Scale.Factor;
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
BENCHMARK(BM_AnimationFrameOfTheDeal)->Apply(ScaledSizes)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

void BM_WaitingForTheHuman(benchmark::State& state)
{
    for (auto _ : state) {
        TCardTable table;
        if (!ShowAtSize(table, state))
            return state.SkipWithError("the window was never shown at its size");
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
            if (cpuAtStart < 0 && CardGame.HumansTurn() && !table.Animator.Busy()) {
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
BENCHMARK(BM_WaitingForTheHuman)->ArgNames({"width", "height"})->Args({592, 434})->Args({1776, 1302})->Iterations(1)->Unit(benchmark::kSecond);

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

// A line of /proc/self/status such as "VmRSS:   61234 kB", in MiB; -1 when
// the line is missing (not Linux).
double StatusMiB(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0)
            return std::stod(line.substr(field.size() + 1)) / 1024.0;
    return -1;
}

// The memory a player's process holds after one whole game: the window
// shown, every card dealt, flown, turned and drawn, the clicks sent as mouse
// events, the play-again question answered "no". Run it alone
// (--benchmark_filter) so that no other measurement's memory is counted.
// The animations stay on, as a player has them, at the fastest settings
// the options allow (30 frames a second, 2000 pixels a second); the frames
// are then drawn every 2 ms rather than every 33, so that the game takes
// seconds, not a minute, with the same pictures drawn. Sound is off, so the
// audio backend's memory is not in the figure.
void BM_ResidentAfterAGame(benchmark::State& state)
{
    for (auto _ : state) {
        ResetProgramState();
        TopOnStart = false;
        SoundEnabled = false;
        FrameTime = FrameTimeFromCadrSec(30);
        MoveVelocity = 2000;

        // The finished game is saved: into a folder of the benchmark's own.
        TTempFolder folder;
        TCardTable table;
        table.Settings = {folder.File("kavenda3.INI"), ""};
        if (!table.FormShow())
            return state.SkipWithError("the window would not start");
        table.SetAnimInterval(2);
        table.show();
        if (!QTest::qWaitForWindowExposed(&table))
            return state.SkipWithError("the window was never shown");
        RandSeed(20261213);  // the same game every run
        Seats[0].Name = "Игрок";
        bool over = false;
        table.MessageBoxHook = [&over](const std::string&, const std::string& caption, TMsgIcon, TMsgButtons) {
            if (caption != "Игра завершена")
                return TModalResult::Ok;
            over = true;
            return TModalResult::No;
        };
        TWindowPerson person(table);
        person.Start();
        table.actNewGameExecute();
        person.Stop();
        // What the game left for later (deferred deletes, repaints) is done
        // before the figure is read, as it would be in the idle program.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        if (!over)
            return state.SkipWithError("the game did not reach the play-again question");
        state.counters["rss_mib"] = StatusMiB("VmRSS");
        state.counters["peak_rss_mib"] = StatusMiB("VmHWM");
        state.counters["clicks"] = person.Clicks;
    }
}
BENCHMARK(BM_ResidentAfterAGame)->Iterations(1)->Unit(benchmark::kSecond);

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
