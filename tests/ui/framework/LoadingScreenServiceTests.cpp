#include <memory>

#include "ScreenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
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

    std::shared_ptr<SpecialSceneProvider> provider;
    LoadingScreenService service;
};

TEST_F(LoadingScreenServiceTest, OverlappingLoadsKeepOneScreenUpUntilTheLastStops) {
    auto first = service.StartLoading();
    auto second = service.StartLoading();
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
    engine.RunFrames(5);
    ASSERT_FALSE(stop.IsCompleted()) << "the hide animation runs";

    auto again = service.StartLoading();
    Finish(again);
    Finish(stop);
    EXPECT_TRUE(service.onScreen());
    EXPECT_TRUE(Block()->activeSelf()) << "the finished hide leaves the new load's input block on";
    engine.RunFrames(60);
    EXPECT_TRUE(Block()->activeSelf());

    auto last = service.StopLoading();
    Finish(last);
    EXPECT_FALSE(Block()->activeSelf()) << "the last stop still takes it down";
}

}  // namespace
}  // namespace clamber::testing
