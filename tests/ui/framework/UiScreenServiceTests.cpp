/*
 * Drives the screen service through showing, replacing and hiding screens that its provider maps
 * to fixture scenes. A replacement loads the new screen, calls setup on it, then lets the old one
 * hide while the new one shows, and releases the old scene at the end. Asking for the type already
 * on screen only runs setup. The last tests go to the screens themselves, to check the order of
 * calls they accept and what overlapping shows and hides leave behind.
 */
#include <memory>

#include "ScreenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UiScreenService.h"
#include "ui/framework/UiScreensProvider.h"

namespace clamber::testing {
namespace {

class UiScreenServiceTest : public ScreenTest {
protected:
    UiScreenServiceTest() {
        provider = std::make_shared<UiScreensProvider>(*content);
        provider->RegisterScreen<IStartScreen>("Ui/StartScreen");
        provider->RegisterScreen<IShopScreen>("Ui/ShopScreen");
        service.Construct(provider);
    }

    template <class T>
    T* Show(std::function<void(T&)> setup = {}, bool instantly = false) {
        auto task = service.ShowScreen<T>(std::move(setup), instantly, instantly);
        Finish(task);
        // Reads the service's current screen rather than a result of the task, so it is null when
        // no screen is current or when the current one isn't a T.
        return dynamic_cast<T*>(service.currentScreen());
    }

    std::shared_ptr<UiScreensProvider> provider;
    UiScreenService service;
};

TEST_F(UiScreenServiceTest, ShowingTheCurrentTypeAgainOnlyCallsSetup) {
    IStartScreen* start = Show<IStartScreen>();
    ASSERT_NE(start, nullptr);
    IStartScreen* seen = nullptr;
    auto again = service.ShowScreen<IStartScreen>([&](IStartScreen& screen) { seen = &screen; });
    // No frame has run since the call, so setup was called inside it.
    EXPECT_TRUE(again.IsCompleted()) << "nothing is loaded, hidden or shown";
    EXPECT_EQ(seen, start);
    EXPECT_EQ(SceneCount(), 1u);
}

TEST_F(UiScreenServiceTest, ReplacingAScreenOverlapsTheAnimationsAndReleasesTheOldScene) {
    auto* start = dynamic_cast<TestStartScreen*>(Show<IStartScreen>());
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->OnScreen().Value());

    TestShopScreen* shopSeen = nullptr;
    auto replace =
        service.ShowScreen<IShopScreen>([&](IShopScreen& shop) { shopSeen = dynamic_cast<TestShopScreen*>(&shop); });
    // The new scene takes some frames to load. Setup marks the moment it is ready, and stopping
    // there leaves both animations still ahead.
    for (int frame = 0; frame < 10 && shopSeen == nullptr; ++frame) {
        engine.RunFrame(kFrame);
    }
    ASSERT_NE(shopSeen, nullptr) << "setup sees the new screen before it shows";
    // Setup comes before the show, so one more frame is needed for the hide and the show to be
    // under way.
    engine.RunFrame(kFrame);
    // OnScreen turns false at the start of the hide while the object stays active until its end,
    // so the two tell a leaving screen from a gone one.
    EXPECT_FALSE(start->OnScreen().Value()) << "the old screen is hiding";
    EXPECT_TRUE(start->panel().panel()->gameObject().activeSelf()) << "its hide animation still runs";
    EXPECT_TRUE(shopSeen->panel().panel()->gameObject().activeSelf()) << "while the new one shows";
    EXPECT_FALSE(replace.IsCompleted());

    Finish(replace);
    EXPECT_EQ(service.currentScreen(), static_cast<IUiScreen*>(shopSeen));
    EXPECT_TRUE(shopSeen->OnScreen().Value());
    EXPECT_EQ(SceneCount(), 1u) << "the start screen's scene is released";
}

TEST_F(UiScreenServiceTest, HideCurrentScreenReleasesItAndCompletesAtOnceWithoutOne) {
    auto nothing = service.HideCurrentScreen(false);
    // With no screen to hide, the task is complete on return, so callers needn't check for one
    // first.
    EXPECT_TRUE(nothing.IsCompleted());

    Show<IStartScreen>({}, true);
    auto hide = service.HideCurrentScreen(true);
    Finish(hide);
    EXPECT_EQ(service.currentScreen(), nullptr);
    // The scene goes with the screen, so pointers to it are dead from here on; the next show
    // builds a new instance.
    EXPECT_EQ(SceneCount(), 0u);

    IStartScreen* fresh = Show<IStartScreen>();
    ASSERT_NE(fresh, nullptr) << "the next request loads and initialises a fresh scene";
    EXPECT_TRUE(dynamic_cast<TestStartScreen*>(fresh)->OnScreen().Value());
}

class INotBuiltScreen : public virtual IUiScreen {};

// A screen registered without a scene isn't built yet: asking for it says so, and the current screen stays.
TEST_F(UiScreenServiceTest, AScreenNotBuiltYetShowsNothingAndSaysSo) {
    provider->RegisterScreen<INotBuiltScreen>("");
    IStartScreen* start = Show<IStartScreen>();
    // Captures the log from before the request, since the missing scene is reported there and not
    // as a failed task.
    engine::LogCapture log;
    bool setupCalled = false;
    auto show = service.ShowScreen<INotBuiltScreen>([&](INotBuiltScreen&) { setupCalled = true; });
    Finish(show);
    show.Result();
    EXPECT_FALSE(setupCalled);
    // The check for a scene has to come before the old screen is hidden, or the player would be
    // left with no screen.
    EXPECT_EQ(service.currentScreen(), static_cast<IUiScreen*>(start));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "INotBuiltScreen is not built yet: no scene is set for it"));
    EXPECT_EQ(SceneCount(), 1u);
}

TEST_F(UiScreenServiceTest, BaseScreenRefusesUseOutOfOrder) {
    auto* start = dynamic_cast<TestStartScreen*>(Show<IStartScreen>());
    ASSERT_NE(start, nullptr);
    auto again = start->InitializeAsync();
    EXPECT_EQ(ErrorOf(again), "Already initialized");

    // Built on the stack, outside any scene, so nothing has initialised it. Show and Hide report
    // that through their tasks, whereas OnScreen has no task to carry it and throws.
    TestShopScreen bare;
    auto show = bare.Show(false);
    EXPECT_EQ(ErrorOf(show), "Not initialized");
    auto hide = bare.Hide(true);
    EXPECT_EQ(ErrorOf(hide), "Not initialized");
    EXPECT_THROW(bare.OnScreen(), engine::GameError);
}

TEST_F(UiScreenServiceTest, TheLatestOfOverlappingShowsAndHidesDecidesWhetherAScreenIsOnScreen) {
    auto* start = dynamic_cast<TestStartScreen*>(Show<IStartScreen>({}, true));
    ASSERT_NE(start, nullptr);
    struct Case {
        const char* name;
        bool firstShows;  // the first request shows (and the second hides), or the other way round
    };
    for (const Case c : {Case{"hide during a show", true}, Case{"show during a hide", false}}) {
        auto first = c.firstShows ? start->Show(false) : start->Hide(false);
        // Five frames put the second request well inside the 0.5 s animation of the first.
        engine.RunFrames(5);
        auto second = c.firstShows ? start->Hide(false) : start->Show(false);
        // Both tasks must complete, the overtaken one included.
        Finish(first);
        Finish(second);
        // The second request wins: when the first shows, the second hides and the expected value
        // is !true, off screen; the other way round it is !false, on screen. The panel's object
        // must agree, so the overtaken animation may not switch it back when it ends.
        EXPECT_EQ(start->OnScreen().Value(), !c.firstShows) << c.name;
        EXPECT_EQ(start->panel().panel()->gameObject().activeSelf(), !c.firstShows) << c.name;
    }
}

}  // namespace
}  // namespace clamber::testing
