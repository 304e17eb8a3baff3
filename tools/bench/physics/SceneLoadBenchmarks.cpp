// The cost of bringing many static colliders into the physics world and taking them out again, as a scene
// with them starts and unloads: its objects are made first, then the scene runs (every collider is placed),
// one frame steps, and the scene unloads. Each case runs once per repetition: the point is that both ends grow
// linearly with the number of shapes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// Times a scene's start and its unload; `fill` makes its objects before it runs. The start is the scene's run
// (every collider placed) and its first frame (the first step takes the new shapes in); an argument of 0 unloads
// without a frame in between, as a scene left at once (or while the game is paused) would.
template <class Fill>
void StartAndUnload(benchmark::State& state, Fill&& fill) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    bool frame = state.range(1) != 0;
    double place = 0.0;
    double firstFrame = 0.0;
    double unload = 0.0;
    for (auto _ : state) {
        engine::Engine engine;
        engine.AddSystem(std::make_unique<engine::PhysicsWorld>());
        engine::Scene& scene = engine.scenes().CreateScene("many");
        fill(scene);
        Clock::time_point begin = Clock::now();
        scene.Run();
        Clock::time_point placed = Clock::now();
        if (frame) {
            engine.RunFrame(1.0f / 60.0f);
        }
        Clock::time_point started = Clock::now();
        engine.scenes().UnloadScene(scene);
        Clock::time_point end = Clock::now();
        place += Seconds(begin, placed);
        firstFrame += Seconds(placed, started);
        unload += Seconds(started, end);
        state.SetIterationTime(Seconds(begin, end));
    }
    auto runs = static_cast<double>(state.iterations());
    state.counters["place_s"] = place / runs;
    state.counters["first_frame_s"] = firstFrame / runs;
    state.counters["unload_s"] = unload / runs;
}

// Box colliders on a grid, one per object, as scenery made of many pieces.
void ManyStaticBoxes(benchmark::State& state) {
    auto count = static_cast<int>(state.range(0));
    StartAndUnload(state, [count](engine::Scene& scene) {
        for (int i = 0; i < count; ++i) {
            engine::GameObject& box = scene.CreateObject("box");
            box.transform().SetPosition(glm::vec3(static_cast<float>(i % 1000) * 2.0f, (i / 1000) * 2.0f, 0.0f));
            box.AddComponent<engine::BoxCollider2D>();
        }
    });
}
BENCHMARK(ManyStaticBoxes)
    ->Args({100000, 1})
    ->Args({100000, 0})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// One edge collider through a long polyline, as a whole level's ground in one piece.
void OneLongEdge(benchmark::State& state) {
    auto points = static_cast<size_t>(state.range(0));
    StartAndUnload(state, [points](engine::Scene& scene) {
        std::vector<glm::vec2> line;
        line.reserve(points);
        for (size_t i = 0; i < points; ++i) {
            line.emplace_back(static_cast<float>(i) * 0.5f, static_cast<float>(i % 7) * 0.25f);
        }
        scene.CreateObject("ground").AddComponent<engine::EdgeCollider2D>().SetPoints(std::move(line));
    });
}
BENCHMARK(OneLongEdge)
    ->Args({1000000, 1})
    ->Args({1000000, 0})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
