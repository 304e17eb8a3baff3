// Idling in the start screen in a real window: the game's CPU time per second and its peak memory, next to a bare
// SDL window (BareWindow.cpp) measured at the same time under the same X server. It needs a display: without
// one it runs itself again under xvfb-run with a 1920×1080 screen. Counters: cpu_percent of one core for the game
// and the bare window and their ratio; peak_mib (the high-water mark of resident memory) of each and the game's
// memory above the bare window's.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "GameDataFolder.h"

namespace {

using Clock = std::chrono::steady_clock;

// Seconds of idling before the measured ones (the menu's first frames, caches filling), and measured.
constexpr double kSettleSeconds = 1.0;
constexpr double kIdleSeconds = 5.0;

// Reads (and drops) what both write for a while, so that neither blocks on a full pipe.
void Idle(ChildProcess& game, ChildProcess& bare, double seconds) {
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < until) {
        game.ReadLine(0.05);
        bare.ReadLine(0.05);
    }
}

void BM_IdleInStartScreen(benchmark::State& state) {
    const std::string game = CLAMBER_GAME;
    GameDataFolder data(game, "clamber_bench_idle");
    for (auto _ : state) {
        ChildProcess bare({CLAMBER_BARE_WINDOW});
        ChildProcess run({game, "--data-dir", data.path()});
        if (!run.WaitForLine(GameDataFolder::kInteractiveLine, 60) || !bare.WaitForLine("Bare window on", 60)) {
            state.SkipWithError("the game's start screen or the bare window never came up");
            break;
        }
        Idle(run, bare, kSettleSeconds);
        const double gameStart = run.CpuSeconds();
        const double bareStart = bare.CpuSeconds();
        const auto start = Clock::now();
        Idle(run, bare, kIdleSeconds);
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        const double gameCpu = (run.CpuSeconds() - gameStart) / wall;
        const double bareCpu = (bare.CpuSeconds() - bareStart) / wall;
        state.SetIterationTime(wall);
        state.counters["game_cpu_percent"] = gameCpu * 100.0;
        state.counters["bare_cpu_percent"] = bareCpu * 100.0;
        state.counters["cpu_ratio"] = bareCpu > 0 ? gameCpu / bareCpu : 0;
        state.counters["game_peak_mib"] = run.PeakMemoryMib();
        state.counters["bare_peak_mib"] = bare.PeakMemoryMib();
        state.counters["memory_above_mib"] = run.PeakMemoryMib() - bare.PeakMemoryMib();
    }
}
BENCHMARK(BM_IdleInStartScreen)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        std::vector<std::string> arguments{"xvfb-run", "-a", "-s", "-screen 0 1920x1080x24"};
        arguments.insert(arguments.end(), argv, argv + argc);
        std::vector<char*> pointers;
        for (std::string& argument : arguments) {
            pointers.push_back(argument.data());
        }
        pointers.push_back(nullptr);
        execvp("xvfb-run", pointers.data());
        std::perror("bench_ui_idle needs a display or xvfb-run (scripts/install-deps --window)");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
