// Whole levels headless, as replays and tests run them: every level in assets/levels/dev with a replay beside
// it (NAME.json + NAME.replay), and the small level of the tests. For each:
//   LevelReplay/NAME  the replay from the first frame to the run's end (or the replay's last tap plus sixty
//                     seconds): game seconds simulated per wall-clock second, and microseconds per frame;
//   LevelLoad/NAME    loading the level file and running its first frame (the scope, the level's set-up, the
//                     generated ground and colliders), in an engine already assembled;
//   LevelFirstLoad/NAME  the same as the first load of a fresh process (this binary run again for each
//                     iteration), which also reads and checks everything the process hasn't seen yet;
// and the process's peak memory after all of them (peak_rss_mib, the high-water mark of every level so far).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/composition/Application.h"
#include "common/IGameContext.h"
#include "engine/assembly/EngineAssembly.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/data/SceneLoader.h"
#include "engine/platform/DataFolder.h"
#include "engine/reactive/CompositeDisposable.h"
#include "level/runtime/IMainGameMode.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int64_t kMaxFrames = 60 * 300;

std::string SourcePath(const std::string& path) {
    return std::string(CLAMBER_SOURCE_DIR) + "/" + path;
}

struct LevelCase {
    std::string name;
    std::string level;
    std::string replay;
};

std::vector<LevelCase> Levels() {
    std::vector<LevelCase> levels{{"short_run", SourcePath("tests/fixtures/levels/short_run.json"), ""}};
    std::vector<std::filesystem::path> replays;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(SourcePath("assets/levels/dev"), ignored)) {
        if (entry.path().extension() == ".replay") {
            replays.push_back(entry.path());
        }
    }
    std::sort(replays.begin(), replays.end());
    for (const auto& replay : replays) {
        std::filesystem::path level = replay;
        level.replace_extension(".json");
        levels.push_back({replay.stem().string(), level.string(), replay.string()});
    }
    return levels;
}

// The test level's replay: start, then the jump over its spikes.
std::string ShortRunReplay() {
    std::string path = (std::filesystem::temp_directory_path() / "clamber_bench_short_run.replay").string();
    std::ofstream(path) << "10 tap\n255 tap\n";
    return path;
}

// The frame of the last line of a replay ("N action …"), so a run without an end stops in time.
int64_t LastFrame(const std::string& replay) {
    std::ifstream in(replay);
    std::string line;
    int64_t last = 0;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] >= '0' && line[0] <= '9') {
            last = std::max<int64_t>(last, std::stoll(line));
        }
    }
    return last;
}

double PeakRssMib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// One level loaded into a headless engine with its replay as input, in an empty data folder.
class LevelRun {
public:
    explicit LevelRun(const LevelCase& level) {
        engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
        _data = (std::filesystem::temp_directory_path() / ("clamber_bench_" + level.name)).string();
        std::filesystem::remove_all(_data);
        std::filesystem::create_directories(_data);
        engine::DataFolder::SetOverride(_data);
        // As the executable does for every run: the replay was found with this seed.
        engine::Random::InitState(engine::Random::kDefaultSeed);
        engine::LoadLayersFile(SourcePath("assets/layers.json"));
        engine::EngineOptions options;
        options.catalogue = SourcePath("assets/catalogue.json");
        options.inputScript = level.replay.empty() ? ShortRunReplay() : level.replay;
        _lastFrame = LastFrame(options.inputScript);
        _content = clamber::AssembleGame(_engine, options).content;
        _level = level;
    }

    // Loads the level and runs its first frame.
    void Load() {
        engine::Scene& scene = engine::LoadSceneFile(_engine.scenes(), _level.level, _level.name, _content);
        scene.Run();
        _engine.RunFrame(kFrame);
        for (clamber::IMainGameMode* mode : scene.FindObjectsOfType<clamber::IMainGameMode>(true)) {
            _ends.Add(mode->OnWin().Subscribe([this](const engine::Unit&) { _ended = true; }));
            _ends.Add(mode->OnLose().Subscribe([this](const engine::Unit&) { _ended = true; }));
            _ends.Add(mode->OnPortalRequest().Subscribe([this](const clamber::PortalRequest&) { _ended = true; }));
            break;
        }
    }
    ~LevelRun() {
        _ends.Dispose();
        engine::DataFolder::SetOverride("");
        std::filesystem::remove_all(_data);
    }

    // Frames until the run ends; returns how many ran.
    int64_t Play() {
        int64_t frames = 1;
        while (!_ended && frames < kMaxFrames && frames < _lastFrame + 60 * 60) {
            _engine.RunFrame(kFrame);
            ++frames;
        }
        return frames;
    }

private:
    engine::Engine _engine;
    engine::ContentSystem* _content = nullptr;
    LevelCase _level;
    std::string _data;
    int64_t _lastFrame = 0;
    bool _ended = false;
    engine::CompositeDisposable _ends;
};

void LevelReplay(benchmark::State& state, const LevelCase& level) {
    double wall = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<LevelRun>(level);
        run->Load();
        state.ResumeTiming();
        auto start = Clock::now();
        frames += run->Play();
        wall += std::chrono::duration<double>(Clock::now() - start).count();
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
    double gameSeconds = static_cast<double>(frames) * kFrame;
    state.counters["game_x_realtime"] = wall > 0 ? gameSeconds / wall : 0;
    state.counters["us_per_frame"] = frames > 0 ? wall * 1e6 / static_cast<double>(frames) : 0;
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["peak_rss_mib"] = PeakRssMib();
}

void LevelLoad(benchmark::State& state, const LevelCase& level) {
    for (auto _ : state) {
        auto run = std::make_unique<LevelRun>(level);
        auto start = Clock::now();
        run->Load();
        double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
    state.counters["peak_rss_mib"] = PeakRssMib();
}

constexpr std::string_view kFirstLoadOption = "--first-load=";

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// In a process of its own: the wall-clock and CPU seconds the level's load took, on stdout.
int FirstLoadChild(const std::string& name) {
    for (const LevelCase& level : Levels()) {
        if (level.name == name) {
            LevelRun run(level);
            auto start = Clock::now();
            double cpuStart = ThreadCpuSeconds();
            run.Load();
            double cpu = ThreadCpuSeconds() - cpuStart;
            std::cout << std::chrono::duration<double>(Clock::now() - start).count() << " " << cpu << "\n";
            return 0;
        }
    }
    std::cerr << "no level " << name << "\n";
    return 1;
}

void LevelFirstLoad(benchmark::State& state, const LevelCase& level) {
    std::string command =
        std::filesystem::read_symlink("/proc/self/exe").string() + " " + std::string(kFirstLoadOption) + level.name;
    double cpu = 0;
    for (auto _ : state) {
        FILE* child = popen(command.c_str(), "r");
        double seconds = -1;
        double cpuSeconds = -1;
        bool read = child != nullptr && std::fscanf(child, "%lf %lf", &seconds, &cpuSeconds) == 2;
        if (child == nullptr || pclose(child) != 0 || !read || seconds < 0) {
            state.SkipWithError(("the first load of " + level.name + " failed").c_str());
            return;
        }
        state.SetIterationTime(seconds);
        cpu += cpuSeconds;
    }
    // The load's own CPU time: on a busy machine the wall-clock time also holds the waits for a core.
    state.counters["cpu_ms"] = cpu * 1e3 / static_cast<double>(state.iterations());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]).starts_with(kFirstLoadOption)) {
        return FirstLoadChild(std::string(std::string_view(argv[1]).substr(kFirstLoadOption.size())));
    }
    for (const LevelCase& level : Levels()) {
        benchmark::RegisterBenchmark(("LevelFirstLoad/" + level.name).c_str(),
                                     [level](benchmark::State& state) { LevelFirstLoad(state, level); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
        benchmark::RegisterBenchmark(("LevelReplay/" + level.name).c_str(),
                                     [level](benchmark::State& state) { LevelReplay(state, level); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
        benchmark::RegisterBenchmark(("LevelLoad/" + level.name).c_str(),
                                     [level](benchmark::State& state) { LevelLoad(state, level); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(10);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
