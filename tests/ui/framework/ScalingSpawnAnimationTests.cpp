/*
 * Checks that a spawned object grows from nothing past its full size and settles at 1, on real
 * time.
 */
#include "ScreenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "ui/framework/ScalingSpawnAnimation.h"

namespace clamber::testing {
namespace {

using ScalingSpawnAnimationTest = ScreenTest;

TEST_F(ScalingSpawnAnimationTest, PopsPastFullSizeThenSettlesWhileTheGameIsPaused) {
    engine::GameObject& star = engine.scenes().CreateScene("stars").CreateObject("star");
    auto& spawn = star.AddComponent<ScalingSpawnAnimation>();
    // Starts inactive, so the check below proves that PlayAnimation switches it on.
    star.SetActive(false);
    engine::Time::SetTimeScale(0);

    auto play = spawn.PlayAnimation();
    EXPECT_TRUE(star.activeSelf());
    EXPECT_FLOAT_EQ(star.transform().localScale().x, 0.0f);
    // 12 frames at 60 a second make 0.2 s, the end of the growing step, where the scale peaks at
    // 1.2.
    engine.RunFrames(12);  // the default 0.2 s step
    EXPECT_NEAR(star.transform().localScale().x, 1.2f, 0.01f) << "peaks at the designer's size";
    Finish(play);
    EXPECT_FLOAT_EQ(star.transform().localScale().x, 1.0f);
}

}  // namespace
}  // namespace clamber::testing
