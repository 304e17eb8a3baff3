// The player's cost in the character lab: one whole physics step with the player (its effects, the controller,
// the current state, the simulation and the step's trigger reports) and one frame of its graphics (the easing,
// the secondary motion, the rig's constraints and animators). Every operator new of the process is counted, to
// show that a step allocates nothing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/composition/Application.h"
#include "engine/anim/Animator.h"
#include "engine/assembly/EngineAssembly.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/SceneLoader.h"
#include "engine/physics/PhysicsWorld.h"
#include "player/Player.h"
#include "player/TouchPanel.h"
#include "player/graphics/EarShake.h"
#include "player/graphics/MoveDirectionRotation.h"
#include "player/graphics/PlayerGraphics.h"
#include "player/graphics/RigPositionConstraint.h"
#include "support/AllocationCounter.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kTapEvery = 75;  // steps: keeps the runner jumping round the room instead of resting on a wall

std::string SourcePath(const std::string& path) {
    return std::string(CLAMBER_SOURCE_DIR) + "/" + path;
}

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// The lab as the executable runs it headless, with the run started and two seconds played.
class Lab {
public:
    Lab() {
        engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
        engine::LoadLayersFile(SourcePath("assets/layers.json"));
        engine::EngineOptions options;
        options.catalogue = SourcePath("assets/catalogue.json");
        engine::AssembledEngine parts = clamber::AssembleGame(engine, options);
        physics = parts.physics;
        content = parts.content;
        engine::Scene& scene =
            engine::LoadSceneFile(engine.scenes(), SourcePath("assets/scenes/dev/character_lab.json"), "lab", content);
        scene.Run();
        engine.RunFrames(2, kFrame);
        player = scene.FindObjectOfType<clamber::Player>();
        touch = scene.FindObjectOfType<clamber::TouchPanel>();
        Tap();
        engine.RunFrames(120, kFrame);
    }

    void Tap() {
        touch->TouchDown();
        touch->TouchUp();
    }

    engine::Engine engine;
    engine::PhysicsWorld* physics = nullptr;
    engine::ContentSystem* content = nullptr;
    clamber::Player* player = nullptr;
    clamber::TouchPanel* touch = nullptr;
};

// The player's step and the physics step after it, timed together; nothing else of the frame runs.
void PlayerStep(benchmark::State& state) {
    Lab lab;
    std::vector<double> samples;
    samples.reserve(1 << 20);
    uint64_t allocations = 0;
    uint64_t steadyAllocations = 0;
    uint64_t steadySteps = 0;
    int step = 0;
    for (auto _ : state) {
        if (++step % kTapEvery == 0) {
            lab.Tap();
        }
        clamber::IPlayerState* stateBefore = lab.player->CurrentState();
        uint64_t before = bench::AllocationCount();
        Clock::time_point start = Clock::now();
        lab.player->FixedUpdate();
        lab.physics->OnPhysicsStep();
        lab.physics->OnPhysicsReports();
        Clock::time_point end = Clock::now();
        uint64_t allocated = bench::AllocationCount() - before;
        allocations += allocated;
        // A change of state starts the graphics' pose tweens, which allocate; a step that keeps its state must not.
        if (lab.player->CurrentState() == stateBefore) {
            steadyAllocations += allocated;
            ++steadySteps;
        }
        double seconds = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(seconds);
        if (samples.size() < samples.capacity()) {
            samples.push_back(seconds * 1e6);
        }
    }
    state.counters["median_us"] = Median(samples);
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["allocs_per_steady_step"] =
        static_cast<double>(steadyAllocations) / static_cast<double>(std::max<uint64_t>(steadySteps, 1));
}
BENCHMARK(PlayerStep)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20000);

// One frame of the character's graphics, timed alone; the rest of each frame runs untimed with those parts off.
void PlayerGraphicsFrame(benchmark::State& state) {
    Lab lab;
    engine::GameObject& rig = lab.player->gameObject().transform().Find("graphics")->gameObject();
    std::vector<engine::Component*> updated;
    std::vector<engine::Animator*> animators;
    auto collect = [&](auto& self, engine::GameObject& object) -> void {
        for (const auto& component : object.components()) {
            engine::Component* c = component.get();
            if (dynamic_cast<clamber::PlayerGraphics*>(c) || dynamic_cast<clamber::EarShake*>(c) ||
                dynamic_cast<clamber::MoveDirectionRotation*>(c) || dynamic_cast<clamber::RigPositionConstraint*>(c)) {
                updated.push_back(c);
            } else if (auto* animator = dynamic_cast<engine::Animator*>(c)) {
                animators.push_back(animator);
            }
        }
        for (engine::Transform* child : object.transform().children()) {
            self(self, child->gameObject());
        }
    };
    collect(collect, rig);
    std::vector<double> samples;
    samples.reserve(1 << 20);
    uint64_t allocations = 0;
    int frame = 0;
    for (auto _ : state) {
        if (++frame % kTapEvery == 0) {
            lab.Tap();
        }
        for (engine::Component* c : updated) {
            c->SetEnabled(false);
        }
        for (engine::Animator* animator : animators) {
            animator->SetEnabled(false);
        }
        lab.engine.RunFrame(kFrame);
        for (engine::Component* c : updated) {
            c->SetEnabled(true);
        }
        for (engine::Animator* animator : animators) {
            animator->SetEnabled(true);
        }
        uint64_t before = bench::AllocationCount();
        Clock::time_point start = Clock::now();
        for (engine::Component* c : updated) {
            c->Update();
            c->LateUpdate();
        }
        for (engine::Animator* animator : animators) {
            animator->Evaluate(kFrame);
        }
        Clock::time_point end = Clock::now();
        allocations += bench::AllocationCount() - before;
        double seconds = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(seconds);
        if (samples.size() < samples.capacity()) {
            samples.push_back(seconds * 1e6);
        }
    }
    state.counters["median_us"] = Median(samples);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["animators"] = static_cast<double>(animators.size());
    state.counters["parts"] = static_cast<double>(updated.size());
}
BENCHMARK(PlayerGraphicsFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(5000);

}  // namespace
