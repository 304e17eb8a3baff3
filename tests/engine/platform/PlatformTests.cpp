/*
 * Checks the platform services one by one: web addresses, pause events, the display's safe area,
 * the frame cap, the data folder and haptics. Those reached through Current() need an engine alive
 * in the test, while the others are called as plain static functions. Warnings and notices are
 * read back through a LogCapture made before the call that logs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Display.h"
#include "engine/platform/FrameRate.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/UrlOpener.h"

namespace engine {
namespace {

// A matching scheme is not enough: the host must be present and must not start with a dash, and
// spaces or line breaks rule the address out. The scheme is compared without regard to case.
TEST(UrlOpenerTest, OpensOnlyWebAddresses) {
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/games", true}, {"HTTP://example.org", true}, {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},      {"steam://run/1", false},     {"https://", false},
        {"http:///etc/passwd", false},       {"https://--help", false},    {"https://example.org/a b", false},
        {"https://example.org/\nrm", false}, {"example.org", false},
    };
    for (const auto& [url, openable] : cases) {
        EXPECT_EQ(UrlOpener::IsOpenable(url), openable) << url;
    }
    LogCapture log;
    EXPECT_FALSE(UrlOpener::Open("file:///etc/passwd"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Refused to open \"file:///etc/passwd\": only http and https addresses are opened"));
}

TEST(AppLifecycleTest, FocusAndBackgroundEventsPublishEachChangeOnce) {
    Engine engine;
    AppLifecycle& lifecycle = AppLifecycle::Current();
    std::vector<bool> seen;
    Disposable subscription =
        lifecycle.OnApplicationPause().Subscribe([&](const bool& paused) { seen.push_back(paused); });
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    // Losing focus already publishes a pause, so the background event that follows adds nothing.
    // Coming to the foreground then publishes false, which leaves two entries for three events.
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    lifecycle.HandleEvent(event);
    event.type = SDL_APP_WILLENTERBACKGROUND;
    lifecycle.HandleEvent(event);
    event.type = SDL_APP_DIDENTERFOREGROUND;
    lifecycle.HandleEvent(event);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    // The observer writes to a local vector that is destroyed before the engine, so the
    // subscription is ended while the vector still exists.
    subscription.Dispose();
}

TEST(DisplayTest, SafeAreaLeavesOutTheInsets) {
    Engine engine;
    Display& display = Display::Current();
    display.SetSize({1080, 1920});
    // The second and fourth insets both shorten the height, 1920 - 80 - 40 = 1800, and the second
    // also becomes the area's y.
    display.SetInsets(0, 80, 0, 40);
    EXPECT_EQ(display.SafeArea(), (PixelRect{0, 80, 1080, 1800}));
    display.SetInsets(0, 0, 0, 0);
    EXPECT_EQ(display.SafeArea(), (PixelRect{0, 0, 1080, 1920}));
}

TEST(FrameRateTest, AFrameLastsAtLeastTheCap) {
    Engine engine;
    FrameRate& rate = FrameRate::Current();
    EXPECT_EQ(rate.targetFrameRate(), 60) << "the game runs at 60 until told otherwise";
    EXPECT_TRUE(rate.vSync());
    // Zero and negative targets both mean no cap, so the shortest frame is 0 rather than the
    // result of a division by the target.
    for (const auto& [target, shortest] : {std::pair{60, 1.0 / 60}, {30, 1.0 / 30}, {0, 0.0}, {-1, 0.0}}) {
        rate.SetTargetFrameRate(target);
        EXPECT_DOUBLE_EQ(rate.ShortestFrame(), shortest) << target;
    }
}

TEST(PlatformTest, DataFolderOverrideIsCreatedAndHapticsWithoutADeviceLogOnce) {
    auto folder = std::filesystem::temp_directory_path() / "clamber-data-folder-test" / "nested";
    // Clears what an earlier run may have left, so that the folder found below was created by the
    // override. Neither level exists then, so the parent has to be created too.
    std::filesystem::remove_all(folder.parent_path());
    DataFolder::SetOverride(folder.string());
    EXPECT_EQ(DataFolder::Path(), folder.string());
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    DataFolder::SetOverride("");
    std::filesystem::remove_all(folder.parent_path());

    LogCapture log;
    // Two calls, one log line: the missing device is reported the first time only.
    Haptics::MediumImpact();
    Haptics::MediumImpact();
    EXPECT_EQ(log.Count("No haptic device: vibration does nothing"), 1u);
    Haptics::Shutdown();
}

}  // namespace
}  // namespace engine
