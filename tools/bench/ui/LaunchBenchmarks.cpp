// From a process's start to its start screen taking a tap: the real executable, headless, with an age stored
// (so the boot goes straight to the menu), after one run before that warmed the disk cache. The time is the
// one the game logs (from the process's own start); wall_ms is the same measured from here, from asking for
// the process to reading its line.
#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "ChildProcess.h"
#include "GameDataFolder.h"

namespace {

using Clock = std::chrono::steady_clock;

void BM_LaunchToInteractiveStartScreen(benchmark::State& state) {
    const std::string game = CLAMBER_GAME;
    GameDataFolder data(game, "clamber_bench_launch");
    double wall = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        ChildProcess run({game, "--headless", "--data-dir", data.path(), "--frames", "600"});
        std::optional<std::string> line = run.WaitForLine(GameDataFolder::kInteractiveLine, 60);
        wall += std::chrono::duration<double>(Clock::now() - start).count();
        if (!line) {
            state.SkipWithError("the start screen never took taps");
            break;
        }
        const size_t at = line->find(GameDataFolder::kInteractiveLine);
        const double milliseconds = std::stod(line->substr(at + std::string(GameDataFolder::kInteractiveLine).size()));
        state.SetIterationTime(milliseconds / 1000.0);
        state.PauseTiming();
        run.Stop();
        state.ResumeTiming();
    }
    state.counters["wall_ms"] = wall * 1000.0 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LaunchToInteractiveStartScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
