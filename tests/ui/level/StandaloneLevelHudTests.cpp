/*
 * Assembles the game's engine with a scripted input file, loads one level directly and checks the
 * HUD that comes with it. The script counts frames from the start of the engine, so the number of
 * frames a test runs decides which inputs have happened: none after 3, the tap after 200, the back
 * key too after 310. The HUD is looked up across the loaded scenes, because it lives in a scene
 * other than the level's.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/composition/Application.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/data/SceneLoader.h"
#include "engine/platform/DataFolder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "level/runtime/StandaloneLevelOverlay.h"
#include "ui/level/MainGameModeScreen.h"

namespace clamber {
namespace {

std::string SourcePath(const std::string& path) {
    return std::string(CLAMBER_SOURCE_DIR) + "/" + path;
}

// A level opened by itself, as a designer plays it: its test-mode installers bring the HUD, attached to the level.
class StandaloneLevelHudTest : public ::testing::Test {
protected:
    StandaloneLevelHudTest() {
        // Files left by an earlier run would carry saved state into this one, so the folder is
        // emptied, and the override is set before the engine is assembled.
        std::filesystem::remove_all(dataFolder);
        std::filesystem::create_directories(dataFolder);
        engine::DataFolder::SetOverride(dataFolder);
        engine::LoadLayersFile(SourcePath("assets/layers.json"));
        std::string script = ::testing::TempDir() + "standalone_hud.input";
        // A tap starts the run; the back key at frame 300 restarts it.
        std::ofstream(script) << "10 tap\n300 key Escape\n";
        // The temporary stream above closes at the end of its own statement, so the script is
        // complete on disk before its path is handed over.
        engine::EngineOptions options;
        options.catalogue = SourcePath("assets/catalogue.json");
        options.inputScript = script;
        parts = AssembleGame(engine, options);
        level = &engine::LoadSceneFile(engine.scenes(), SourcePath("tests/fixtures/levels/short_run.json"), "short_run",
                                       parts.content);
        level->Run();
    }
    // The override is static state that outlives the fixture, so it is replaced here rather than
    // left pointing at this test's folder.
    ~StandaloneLevelHudTest() override { engine::DataFolder::SetOverride(""); }

    // Searches afresh on each call and returns null when no loaded scene has the HUD, so tests
    // assert on it before the first use.
    MainGameModeScreen* Hud() {
        for (const auto& scene : engine.scenes().scenes()) {
            if (auto* hud = scene->FindObjectOfType<MainGameModeScreen>(true)) {
                return hud;
            }
        }
        return nullptr;
    }
    // A missing object gives "(none)", which fails as a readable mismatch instead of a crash. An
    // object that is found must carry a Text.
    std::string Shown(const std::string& path) {
        for (const auto& scene : engine.scenes().scenes()) {
            if (engine::GameObject* object = scene->FindByIdPath(path)) {
                return object->GetComponent<engine::Text>()->text();
            }
        }
        return "(none)";
    }

    const std::string dataFolder = ::testing::TempDir() + "clamber_standalone_hud";
    engine::Engine engine;
    engine::AssembledEngine parts;
    engine::Scene* level = nullptr;
};

TEST_F(StandaloneLevelHudTest, TheHudShowsTheLevelInsteadOfTheOverlayAndItsBackButtonRestarts) {
    // 200 frames are about 3.33 s. The tap at frame 10 starts the run, leaving 190 frames or about
    // 3.17 s on its clock, hence the "3" below; the back key at 300 is still to come.
    engine.RunFrames(200, 1.0f / 60.0f);
    ASSERT_NE(Hud(), nullptr) << "the HUD's scene is loaded";
    EXPECT_TRUE(Hud()->OnScreen().Value());
    EXPECT_EQ(Shown("hud/panel/safe/coins/value"), "3/3");
    EXPECT_EQ(Shown("hud/panel/safe/time/value"), "3");
    auto* overlay = level->FindObjectOfType<StandaloneLevelOverlay>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->gameObject().GetComponent<engine::Canvas>()->enabled()) << "the overlay is out of sight";

    // 200 + 110 makes 310 frames, ten past the back key: too few for the new run's clock to reach
    // one second or for a coin to be collected.
    engine.RunFrames(110, 1.0f / 60.0f);  // the back key at frame 300
    EXPECT_EQ(Shown("hud/panel/safe/coins/value"), "0/3") << "the level starts again";
    EXPECT_EQ(Shown("hud/panel/safe/time/value"), "0");
}

// The level's scope (and its entry point) goes while the HUD's show still runs: what the show's end resumes must
// not touch it.
TEST_F(StandaloneLevelHudTest, ALevelThatGoesWhileItsHudShowsIsLeftAlone) {
    // Three frames are enough for the HUD's scene to load but not for its show to end, and the
    // scripted tap has not come yet.
    engine.RunFrames(3, 1.0f / 60.0f);
    ASSERT_NE(Hud(), nullptr);
    ASSERT_FALSE(Hud()->OnScreen().Value()) << "the show runs";
    engine.scenes().UnloadScene(*level);
    // Half a second lets the show run to its end with the level gone. OnScreen turning true proves
    // that the point where the show's waiters resume has been passed.
    engine.RunFrames(30, 1.0f / 60.0f);
    EXPECT_TRUE(Hud()->OnScreen().Value());
}

}  // namespace
}  // namespace clamber
