// The cost of the movement controller and of a whole physics step in a level-sized world: about 2,000 edge
// segments in 20 colliders, 300 coin triggers along the path, 30 hazard triggers, and one controller lapping
// the level. Every operator new of the process is counted, to show that a tick allocates nothing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/data/SceneLoader.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "player/movement/MovementTypes.h"
#include "player/movement/StickyMovementController.h"
#include "support/AllocationCounter.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSegments = 2000;
constexpr int kColliders = 20;
constexpr float kLength = 200.0f;  // of the floor and of the ceiling: the run reaches the far wall, climbs and hangs
constexpr float kHeight = 8.0f;    // of the room
constexpr int kWarmUpSteps = 600;

float FloorAt(float x) {
    return 1.5f * std::sin(x * 2.0f * 3.14159265f / 25.0f);
}

// A closed room: a hilly floor and a flat ceiling, 1,000 segments each, joined by two walls, cut into colliders
// of 100 segments; coins along the path, hazards above it.
class Level {
public:
    Level()
        : physics(engine.AddSystem(std::make_unique<engine::PhysicsWorld>())),
          scene(engine.scenes().CreateScene("bench")) {
        engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
        clamber::RegisterMovementTypes();
        engine::LoadLayersFile(std::string(CLAMBER_SOURCE_DIR) + "/assets/layers.json");
        scene.Run();
        std::vector<glm::vec2> loop;
        const int half = kSegments / 2;
        for (int i = 0; i <= half; ++i) {
            float x = kLength * static_cast<float>(i) / half;
            loop.emplace_back(x, FloorAt(x));
        }
        for (int i = half; i >= 0; --i) {
            loop.emplace_back(kLength * static_cast<float>(i) / half, kHeight);
        }
        loop.push_back(loop.front());
        int ground = engine::Layers::NameToLayer("Ground");
        size_t perCollider = (loop.size() + kColliders - 1) / kColliders;
        for (size_t start = 0; start + 1 < loop.size(); start += perCollider) {
            size_t end = std::min(loop.size() - 1, start + perCollider);
            engine::GameObject& piece = scene.CreateObject("ground");
            piece.SetLayer(ground);
            piece.AddComponent<engine::EdgeCollider2D>().SetPoints(
                std::vector<glm::vec2>(loop.begin() + static_cast<std::ptrdiff_t>(start),
                                       loop.begin() + static_cast<std::ptrdiff_t>(end) + 1));
        }
        for (int i = 0; i < 300; ++i) {
            float x = 2.0f + static_cast<float>(i) * (kLength - 4.0f) / 300.0f;
            engine::GameObject& coin = scene.CreateObject("coin");
            coin.SetLayer(engine::Layers::NameToLayer("Collectible"));
            coin.transform().SetPosition(glm::vec3(x, FloorAt(x) + 0.6f, 0.0f));
            auto& shape = coin.AddComponent<engine::CircleCollider2D>();
            shape.SetRadius(0.4f);
            shape.SetIsTrigger(true);
        }
        for (int i = 0; i < 30; ++i) {
            float x = 7.0f + static_cast<float>(i) * (kLength - 14.0f) / 30.0f;
            engine::GameObject& hazard = scene.CreateObject("hazard");
            hazard.SetLayer(engine::Layers::NameToLayer("Hazard"));
            hazard.transform().SetPosition(glm::vec3(x, FloorAt(x) + 4.0f, 0.0f));
            auto& box = hazard.AddComponent<engine::BoxCollider2D>();
            box.SetIsTrigger(true);
        }
        engine::GameObject& player = scene.CreateObject("player");
        player.SetLayer(engine::Layers::NameToLayer("Player"));
        player.transform().SetPosition(glm::vec3(1.0f, FloorAt(1.0f) + 0.5f, 0.0f));
        player.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
        player.AddComponent<engine::CircleCollider2D>().SetRadius(0.45f);
        controller = &player.AddComponent<clamber::StickyMovementController>();
        controller->SetContactDistance(0.3f);
        controller->SetGroundOffset(0.5f);
        controller->SetLayerMask(clamber::CombinedLayerMaskContainer({}, {"Ground"}));
        controller->SetDefaultParams(std::dynamic_pointer_cast<clamber::StickyMovementParams>(
            engine::LoadDataAssetFile(std::string(CLAMBER_SOURCE_DIR) + "/assets/data/movement/player_default.json")));
        controller->StartMovingForward();
    }

    void Step() { engine.RunFrame(1.0f / 60.0f); }

    engine::Engine engine;
    engine::PhysicsWorld& physics;
    engine::Scene& scene;
    clamber::StickyMovementController* controller = nullptr;
};

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// One controller tick, timed alone, in the game's loop: the rest of its frame runs untimed after it.
void ControllerTick(benchmark::State& state) {
    Level level;
    level.controller->SetManualRun(true);
    for (int i = 0; i < kWarmUpSteps; ++i) {
        level.controller->Tick();
        level.Step();
    }
    std::vector<double> samples;
    samples.reserve(1 << 22);
    uint64_t allocations = 0;
    for (auto _ : state) {
        uint64_t before = bench::AllocationCount();
        Clock::time_point start = Clock::now();
        level.controller->Tick();
        Clock::time_point end = Clock::now();
        allocations += bench::AllocationCount() - before;
        state.SetIterationTime(Seconds(start, end));
        if (samples.size() < samples.capacity()) {
            samples.push_back(Seconds(start, end) * 1e6);
        }
        level.Step();
    }
    state.counters["median_us"] = Median(samples);
    state.counters["allocs_per_tick"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["x_reached"] = level.controller->Position().x;
}
BENCHMARK(ControllerTick)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20000);

// A whole physics step: the controller's tick, the simulation and the step's reports, as the engine runs them
// inside a fixed step.
void WholePhysicsStep(benchmark::State& state) {
    Level level;
    level.controller->SetManualRun(true);
    for (int i = 0; i < kWarmUpSteps; ++i) {
        level.controller->Tick();
        level.Step();
    }
    std::vector<double> samples;
    samples.reserve(1 << 22);
    std::vector<double> ticks;
    ticks.reserve(1 << 22);
    uint64_t allocations = 0;
    for (auto _ : state) {
        uint64_t before = bench::AllocationCount();
        Clock::time_point start = Clock::now();
        level.controller->Tick();
        Clock::time_point ticked = Clock::now();
        if (ticks.size() < ticks.capacity()) {
            ticks.push_back(Seconds(start, ticked) * 1e6);
        }
        level.physics.OnPhysicsStep();
        level.physics.OnPhysicsReports();
        Clock::time_point end = Clock::now();
        allocations += bench::AllocationCount() - before;
        state.SetIterationTime(Seconds(start, end));
        if (samples.size() < samples.capacity()) {
            samples.push_back(Seconds(start, end) * 1e6);
        }
    }
    state.counters["median_us"] = Median(samples);
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["tick_median_us"] = Median(ticks);
}
BENCHMARK(WholePhysicsStep)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20000);

// For scale: a whole headless frame of that level (one fixed step and the frame's passes over its 350 objects).
void WholeFrame(benchmark::State& state) {
    Level level;
    for (int i = 0; i < kWarmUpSteps; ++i) {
        level.Step();
    }
    for (auto _ : state) {
        level.Step();
    }
}
BENCHMARK(WholeFrame)->Unit(benchmark::kMicrosecond)->Iterations(20000);

// The controller's own ray casts of the same run (the run is deterministic), replayed alone in the same world
// tick by tick.
class Recorder : public engine::PhysicsWorld::IRayCastObserver {
public:
    void OnRayCast(const engine::PhysicsWorld::RayQuery& query) override { current->push_back(query); }
    std::vector<engine::PhysicsWorld::RayQuery>* current = nullptr;
};

void ControllerRayCastsAlone(benchmark::State& state) {
    Level level;
    level.controller->SetManualRun(true);
    for (int i = 0; i < kWarmUpSteps; ++i) {
        level.controller->Tick();
        level.Step();
    }
    constexpr int kTicks = 20000;
    std::vector<std::vector<engine::PhysicsWorld::RayQuery>> ticks(kTicks);
    Recorder recorder;
    level.physics.SetRayCastObserver(&recorder);
    size_t rays = 0;
    for (auto& tick : ticks) {
        tick.reserve(32);
        recorder.current = &tick;
        level.controller->Tick();
        level.Step();
        rays += tick.size();
    }
    level.physics.SetRayCastObserver(nullptr);
    std::vector<double> samples;
    samples.reserve(1 << 22);
    size_t next = 0;
    float sink = 0.0f;
    for (auto _ : state) {
        const auto& tick = ticks[next];
        next = (next + 1) % ticks.size();
        Clock::time_point start = Clock::now();
        for (const auto& q : tick) {
            sink += level.physics.RayCast(q.origin, q.direction, q.distance, q.layerMask).distance;
        }
        Clock::time_point end = Clock::now();
        state.SetIterationTime(Seconds(start, end));
        if (samples.size() < samples.capacity()) {
            samples.push_back(Seconds(start, end) * 1e6);
        }
        if (state.range(0) != 0) {
            level.Step();  // as between the ticks of ControllerTick, for the same state of the caches
        }
    }
    benchmark::DoNotOptimize(sink);
    state.counters["median_us"] = Median(samples);
    state.counters["rays_per_tick"] = static_cast<double>(rays) / kTicks;
}
// Argument 1: a frame runs between two ticks' rays, as between ticks in ControllerTick; 0: back to back, as the
// tick inside WholePhysicsStep (its tick_median_us).
BENCHMARK(ControllerRayCastsAlone)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20000)->Arg(1)->Arg(0);

}  // namespace
