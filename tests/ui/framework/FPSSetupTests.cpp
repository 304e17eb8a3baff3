/*
 * Checks that the component sets the global target frame rate when its scene runs, not when it is
 * added.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/FrameRate.h"
#include "ui/framework/FPSSetup.h"

namespace clamber::testing {
namespace {

TEST(FPSSetupTest, CapsTheFrameRateAtSixtyWhenItsSceneStarts) {
    engine::Engine engine;
    // Cleared first because the target outlives a single engine: the 60 read at the end must come
    // from this scene's run.
    engine::FrameRate::Current().SetTargetFrameRate(0);
    engine::Scene& scene = engine.scenes().CreateScene("boot");
    scene.CreateObject("fps").AddComponent<FPSSetup>();
    EXPECT_EQ(engine::FrameRate::Current().targetFrameRate(), 0) << "not before its scene runs";
    scene.Run();
    EXPECT_EQ(engine::FrameRate::Current().targetFrameRate(), 60);
}

}  // namespace
}  // namespace clamber::testing
