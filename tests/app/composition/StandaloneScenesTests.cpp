/*
 * Opens single scenes from the catalogues without the game's bootstrap and checks that each runs
 * by itself. The fixture assembles the game on a real engine, and Open() loads one scene and
 * checks that its installer reports it as standalone. Each test then steps frames by hand and
 * reads the result from the scene's double or from the captured log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ScreenDoubles.h"
#include "app/composition/Application.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/SceneLoader.h"
#include "meta/Tutorial.h"
#include "scenes/SceneInstaller.h"

namespace clamber::testing {
namespace {

std::string SourcePath(const std::string& path) {
    return std::string(CLAMBER_SOURCE_DIR) + "/" + path;
}

// Screens, popups and the loading screen each run by themselves when their scene is opened alone.
class StandaloneScenesTest : public ::testing::Test {
protected:
    StandaloneScenesTest() {
        engine::LoadLayersFile(SourcePath("assets/layers.json"));
        engine::EngineOptions options;
        options.catalogue = SourcePath("assets/catalogue.json");
        options.moreCatalogues = {SourcePath("tests/fixtures/flow/catalogue.json")};
        parts = AssembleGame(engine, options);
        RegisterScreenDoubles();
    }
    engine::Scene& Open(const std::string& address) {
        opened = parts.content->LoadScene(address);
        engine::Scene& scene = *opened.scene();
        // An ASSERT can't stand here, since gtest's fatal assertions need a function that returns
        // void.
        EXPECT_TRUE(scene.FindObjectOfType<SceneInstaller>()->IsStandalone());
        return scene;
    }
    // A scene opened while a standalone one lives would be its child.
    void Close() { parts.content->UnloadScene(opened); }

    // Members are destroyed in reverse order, so the scene handle and the parts go before the
    // engine, and the log is still there while the engine is destroyed.
    engine::LogCapture log;
    engine::Engine engine;
    engine::AssembledEngine parts;
    engine::SceneHandle opened;
};

TEST_F(StandaloneScenesTest, AScreenByItselfIsInitialisedAndShown) {
    engine::Scene& scene = Open("flow/screens/start");
    engine.RunFrames(2);
    EXPECT_TRUE(scene.FindObjectOfType<StartScreenDouble>()->shown);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[TestUiScreenEntryPoint] Screen shown"));
}

// A tutorial popup is given the first tutorial of the database its test-mode installers bring; without one it
// says what it misses.
TEST_F(StandaloneScenesTest, APopupByItselfIsShownUntilItIsClosed) {
    engine::Scene& scene = Open("flow/popups/tutorial_standalone");
    engine.RunFrames(3);
    auto* popup = scene.FindObjectOfType<TutorialPopupDouble>();
    ASSERT_TRUE(popup->shown);
    ASSERT_NE(popup->tutorial, nullptr);
    EXPECT_EQ(popup->tutorial->TutorialSteps().at(0).Text(), "tutorial_run") << "the first tag's tutorial";
    // Raises the popup's closed event by hand, as no pointer input is sent here; one frame later
    // the popup must be hidden.
    popup->closed.OnNext();
    engine.RunFrames(1);
    EXPECT_FALSE(popup->shown);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[TestPopupEntryPoint] Popup closed"));

    Close();
    Open("flow/popups/tutorial");
    engine.RunFrames(3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "TestPopupEntryPoint: a tutorial popup needs a TutorialDatabase with a tutorial, from the "
                             "scene's test-mode installers"));
}

TEST_F(StandaloneScenesTest, ALoadingScreenByItselfShowsForItsLoadingTime) {
    engine::Scene& scene = Open("flow/screens/loading");
    auto* screen = scene.FindObjectOfType<LoadingScreenDouble>();
    // At 60 frames a second 110 frames are about 1.83 s, just short of the loading time, and the
    // 15 more below make 125 frames or 2.08 s, just past it.
    engine.RunFrames(110);
    EXPECT_TRUE(screen->shown) << "2 s by default";
    engine.RunFrames(15);
    EXPECT_FALSE(screen->shown);
}

}  // namespace
}  // namespace clamber::testing
