/*
 * Pins down what one engine frame does. Components and a system that log or count their callbacks
 * are put into a real engine, frames of chosen lengths are run, and the logs, counts and clock are
 * compared with the expected ones. This fixes three contracts: how many fixed steps a frame makes,
 * the order of the phases, and how scaled time relates to unscaled time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// The log shared by the component and the system below. It is null outside the order test, so
// StepCounter checks it before writing.
std::vector<std::string>* gOrder = nullptr;

class StepCounter : public Component {
public:
    int fixedSteps = 0;
    int updates = 0;
    float lastFixedDelta = 0;
    void FixedUpdate() override {
        ++fixedSteps;
        // deltaTime() is read inside the step, to show that it reports the fixed step there and
        // not the length of the frame.
        lastFixedDelta = Time::deltaTime();
        if (gOrder) gOrder->push_back("FixedUpdate");
    }
    void Update() override {
        ++updates;
        if (gOrder) gOrder->push_back("Update");
    }
    void LateUpdate() override {
        if (gOrder) gOrder->push_back("LateUpdate");
    }
};

// Writes to gOrder without a check, so it must be set before an engine holding this system runs a
// frame.
class OrderSystem : public EngineSystem {
public:
    void OnPlatformEvents() override { gOrder->push_back("platform"); }
    void OnPointerRouting() override { gOrder->push_back("pointer"); }
    void OnPhysicsStep() override { gOrder->push_back("physics"); }
    void OnPhysicsReports() override { gOrder->push_back("reports"); }
    void OnUpdate() override { gOrder->push_back("systems update"); }
    void OnTweens() override { gOrder->push_back("tweens"); }
    void OnLateUpdate() override { gOrder->push_back("systems late"); }
    void OnRender() override { gOrder->push_back("render"); }
    void OnEndOfFrame() override { gOrder->push_back("end"); }
};

struct StepCase {
    const char* name;
    std::vector<float> frames;
    float timeScale;
    int expectedSteps;
};

class FixedStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(FixedStepTest, FixedStepsFollowScaledTime) {
    const StepCase& c = GetParam();
    Engine engine;
    Scene& scene = engine.scenes().CreateScene("test");
    scene.Run();
    auto& counter = scene.CreateObject("counter").AddComponent<StepCounter>();
    Time::SetTimeScale(c.timeScale);
    for (float frame : c.frames) {
        engine.RunFrame(frame);
    }
    EXPECT_EQ(counter.fixedSteps, c.expectedSteps);
    EXPECT_EQ(counter.updates, static_cast<int>(c.frames.size())) << "every frame updates, whatever the time scale";
    if (counter.fixedSteps > 0) {
        EXPECT_FLOAT_EQ(counter.lastFixedDelta, Time::kFixedDeltaTime);
    }
}

// A step is 1/60 s of scaled time. 120 frames of 1/120 s make 1 s and so 60 steps; a single frame
// of 0.5 s is cut to 0.1 s and makes 6 steps, not 30; 60 frames of 1/60 s at half speed add up to
// 0.5 s, or 30 steps.
INSTANTIATE_TEST_SUITE_P(
    Frames, FixedStepTest,
    ::testing::Values(StepCase{"OneStepPerFrameAt60", std::vector<float>(600, 1.0f / 60.0f), 1.0f, 600},
                      StepCase{"TwoFramesPerStepAt120", std::vector<float>(120, 1.0f / 120.0f), 1.0f, 60},
                      StepCase{"LongFrameCatchesUpAtMostATenth", {0.5f}, 1.0f, 6},
                      StepCase{"HalfSpeedHalvesTheSteps", std::vector<float>(60, 1.0f / 60.0f), 0.5f, 30},
                      StepCase{"FrozenTimeMakesNoSteps", std::vector<float>(60, 1.0f / 60.0f), 0.0f, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameLoopTest, OneFrameRunsItsPhasesInOrder) {
    std::vector<std::string> order;
    gOrder = &order;
    {
        Engine engine;
        engine.AddSystem(std::make_unique<OrderSystem>());
        Scene& scene = engine.scenes().CreateScene("test");
        scene.Run();
        scene.CreateObject("counter").AddComponent<StepCounter>();
        // A frame of exactly one fixed step, so the fixed phases appear once each in the log.
        engine.RunFrame(1.0f / 60.0f);
    }
    // Reset after the engine is gone and before the local vector it points to goes out of scope,
    // so later tests don't write into it.
    gOrder = nullptr;
    EXPECT_EQ(order, (std::vector<std::string>{"platform", "pointer", "FixedUpdate", "physics", "reports", "Update",
                                               "systems update", "tweens", "LateUpdate", "systems late", "render",
                                               "end"}));
}

TEST(FrameLoopTest, TimeAdvancesScaledAndUnscaled) {
    Engine engine;
    Time::SetTimeScale(0.5f);
    engine.RunFrames(60, 1.0f / 60.0f);
    // Sixty additions of a rounded 1/60 don't give exactly 1, hence the tolerance.
    EXPECT_NEAR(Time::unscaledTime(), 1.0, 1e-5);
    EXPECT_NEAR(Time::time(), 0.5, 1e-5);
    EXPECT_EQ(Time::frameCount(), 60);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.5f / 60.0f);
}

}  // namespace
}  // namespace engine
