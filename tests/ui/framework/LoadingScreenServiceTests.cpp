/*
 * Drives the loading screen service through overlapping starts and stops and looks at the scene it
 * loads. The service keeps one loading scene however many loads run, shows it while at least one
 * is open and leaves it loaded after the last stop. The input block, a child object of the screen,
 * has to follow the same count, even when a new load begins during the hide animation.
 */
#include <cmath>
#include <memory>

#include "ScreenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "scenes/SpecialSceneProvider.h"
#include "ui/framework/LoadingScreen.h"
#include "ui/framework/LoadingScreenService.h"

namespace clamber::testing {
namespace {

class LoadingScreenServiceTest : public ScreenTest {
protected:
    LoadingScreenServiceTest() {
        provider = std::make_shared<SpecialSceneProvider>(*content);
        provider->RegisterScene<ILoadingScreen>("Ui/Loading");
        service.Construct(provider);
    }

    // Finds the input block by position, as the second child of the root that carries the
    // LoadingScreen. Null means that the scene isn't loaded yet or that the root has fewer than
    // two children.
    engine::GameObject* Block() {
        for (const auto& scene : engine.scenes().scenes()) {
            for (engine::GameObject* root : scene->rootObjects()) {
                if (root->GetComponent<LoadingScreen>() != nullptr) {
                    return root->transform().childCount() > 1 ? &root->transform().GetChild(1)->gameObject() : nullptr;
                }
            }
        }
        return nullptr;
    }

    engine::UiImage* Clouds() {
        for (const auto& scene : engine.scenes().scenes()) {
            if (engine::GameObject* clouds = scene->FindByIdPath("root/panel/clouds")) {
                return clouds->GetComponent<engine::UiImage>();
            }
        }
        return nullptr;
    }

    std::shared_ptr<SpecialSceneProvider> provider;
    LoadingScreenService service;
};

TEST_F(LoadingScreenServiceTest, OverlappingLoadsKeepOneScreenUpUntilTheLastStops) {
    auto first = service.StartLoading();
    auto second = service.StartLoading();
    // No frame has run yet, so the second load was asked for before the first could finish loading
    // the scene.
    Finish(first);
    Finish(second);
    EXPECT_EQ(SceneCount(), 1u) << "overlapping first calls load the loading scene once";
    EXPECT_TRUE(service.onScreen());
    ASSERT_NE(Block(), nullptr);
    EXPECT_TRUE(Block()->activeSelf()) << "touches are swallowed while loading";

    auto stop = service.StopLoading();
    Finish(stop);
    EXPECT_TRUE(service.onScreen()) << "one load is still running";

    auto last = service.StopLoading();
    Finish(last);
    EXPECT_FALSE(service.onScreen());
    EXPECT_FALSE(Block()->activeSelf());
    EXPECT_EQ(SceneCount(), 1u) << "the loading scene stays loaded for the next time";
}

TEST_F(LoadingScreenServiceTest, ALoadStartedWhileTheScreenHidesKeepsItUpAndSwallowingTouches) {
    auto start = service.StartLoading();
    Finish(start);
    auto stop = service.StopLoading();
    // Five frames are about 0.08 s of a 0.5 s animation, so the stop is caught halfway.
    engine.RunFrames(5);
    ASSERT_FALSE(stop.IsCompleted()) << "the hide animation runs";

    auto again = service.StartLoading();
    Finish(again);
    // The old stop must still complete, though a new load has taken the screen over, and its last
    // steps must not switch the block off.
    Finish(stop);
    EXPECT_TRUE(service.onScreen());
    EXPECT_TRUE(Block()->activeSelf()) << "the finished hide leaves the new load's input block on";
    // A full second is longer than the hide animation, so a leftover of it would show by now.
    engine.RunFrames(60);
    EXPECT_TRUE(Block()->activeSelf());

    auto last = service.StopLoading();
    Finish(last);
    EXPECT_FALSE(Block()->activeSelf()) << "the last stop still takes it down";
}

TEST_F(LoadingScreenServiceTest, TheCloudsDriftAcrossTheScreenWhileTheGameIsPaused) {
    auto start = service.StartLoading();
    Finish(start);
    engine::UiImage* clouds = Clouds();
    ASSERT_NE(clouds, nullptr);
    engine::Time::SetTimeScale(0);
    const float before = clouds->textureOffset().x;
    engine.RunFrames(30);
    // 30 frames make 0.5 s, and 0.3 a second gives 0.15. The offset wraps at 1, hence the fmod:
    // from 0.9 it would go to 0.05.
    EXPECT_NEAR(clouds->textureOffset().x, std::fmod(before + 0.15f, 1.0f), 1e-4f) << "0.3 a second, on real time";
    EXPECT_EQ(clouds->textureOffset().y, 0.0f);
}

}  // namespace
}  // namespace clamber::testing
