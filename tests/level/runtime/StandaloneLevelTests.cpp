/*
 * Plays the short fixture level without a window in two ways. The first test runs the whole
 * application on a script of taps and compares its exit code and JSON report. The fixture after it
 * assembles the engine itself, runs frames in batches and reads the status line, the player's
 * position and the save folder between them. Frame numbers add up over the batches, so each check
 * builds on the ones before it, and a change to the level's course shifts the expected numbers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/composition/Application.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/SceneLoader.h"
#include "engine/platform/DataFolder.h"
#include "level/runtime/MainGameMode.h"
#include "level/runtime/StandaloneLevelOverlay.h"
#include "player/Player.h"
#include "scenes/SceneInstaller.h"

namespace clamber {
namespace {

std::string SourcePath(const std::string& path) {
    return std::string(CLAMBER_SOURCE_DIR) + "/" + path;
}

const std::string kLevel = SourcePath("tests/fixtures/levels/short_run.json");

// The temporary stream closes at the end of its statement, so the text is on disk before the path
// is returned. Writing the same name again replaces the earlier script.
std::string WriteScript(const std::string& name, const std::string& text) {
    std::string path = ::testing::TempDir() + name;
    std::ofstream(path) << text;
    return path;
}

// The fixture's course: taps at frame 10 start the run; one at 255 clears the spikes.
TEST(StandaloneLevelReplayTest, AReplayEndsAsExpectedAndSaysHow) {
    struct Case {
        const char* name;
        const char* taps;
        const char* expect;
        // An upper bound: a run that ends sooner reports its own count, such as 605 of 900, while
        // the run without an outcome uses up all 300.
        int64_t frames;
        int exitCode;
        std::string line;  // the JSON report
    };
    // At 60 frames a second the clock starts with the tap at frame 10, so a loss at 4.25 s (255
    // frames) falls on frame 265 and the run ends 90 frames later, at 355. The win at 7.417 s (445
    // frames) falls on frame 455 and the run ends 150 frames later, at 605.
    const Case cases[] = {
        {"a jump over the spikes wins", "10 tap\n255 tap\n", "win", 900, 0,
         R"({"outcome":"win","time":7.417,"coins":3,"maxCoins":3,"stars":3,"frames":605})"},
        {"no jump loses", "10 tap\n", "lose", 600, 0,
         R"({"outcome":"lose","time":4.25,"coins":3,"maxCoins":3,"stars":0,"frames":355})"},
        {"a loss is not the win expected", "10 tap\n", "win", 600, 1,
         R"({"outcome":"lose","time":4.25,"coins":3,"maxCoins":3,"stars":0,"frames":355})"},
        {"no touch, no run", "", "win", 300, 1,
         R"({"outcome":"none","time":0.0,"coins":0,"maxCoins":3,"stars":0,"frames":300})"},
    };
    for (const Case& c : cases) {
        CommandLine line;
        line.headless = true;
        line.scene = kLevel;
        line.frames = c.frames;
        line.input = WriteScript("standalone.input", c.taps);
        line.expect = c.expect;
        std::ostringstream out;
        std::ostringstream errors;
        EXPECT_EQ(RunApplication(line, errors, out), c.exitCode) << c.name << ": " << errors.str();
        EXPECT_EQ(out.str(), c.line + "\n") << c.name;
    }
}

// The level as a designer plays it by itself: a loss past the checkpoint saves it and goes on from there;
// the back key starts again from scratch and forgets the record.
class StandaloneLevelTest : public ::testing::Test {
protected:
    StandaloneLevelTest() {
        // A checkpoint file left by an earlier run would still be there for this one, so the
        // folder starts empty.
        std::filesystem::remove_all(dataFolder);
        std::filesystem::create_directories(dataFolder);
        engine::DataFolder::SetOverride(dataFolder);
        engine::LoadLayersFile(SourcePath("assets/layers.json"));
        engine::EngineOptions options;
        options.catalogue = SourcePath("assets/catalogue.json");
        options.inputScript = WriteScript("checkpoint.input", "10 tap\n460 key Escape\n");
        parts = AssembleGame(engine, options);
        engine::Scene& scene = engine::LoadSceneFile(engine.scenes(), kLevel, "short_run", parts.content);
        scene.Run();
        level = &scene;
    }
    ~StandaloneLevelTest() override { engine::DataFolder::SetOverride(""); }

    glm::vec2 PlayerPosition() const {
        glm::vec3 p = level->FindObjectOfType<Player>()->transform().position();
        return {p.x, p.y};
    }
    std::string Status() const { return level->FindObjectOfType<StandaloneLevelOverlay>()->Status(); }

    const std::string dataFolder = ::testing::TempDir() + "clamber_standalone_level";
    // Members are destroyed in reverse order, so the assembled parts go before the engine they
    // were built on.
    engine::Engine engine;
    engine::AssembledEngine parts;
    engine::Scene* level = nullptr;
};

TEST_F(StandaloneLevelTest, ALossPastTheCheckpointGoesOnFromItAndBackStartsAfresh) {
    ASSERT_TRUE(level->FindObjectOfType<SceneInstaller>()->IsStandalone());
    // 190 frames after the tap at frame 10 make 3.17 s, shown as 3.2.
    engine.RunFrames(200, 1.0f / 60.0f);
    EXPECT_EQ(Status(), "<sprite=0> 3/3   3.2 s   checkpoint: reached");

    engine.RunFrames(250, 1.0f / 60.0f);  // the spikes at frame ~265, the loss 1.5 s later
    EXPECT_EQ(Status(), "<sprite=0> 3/3   0.0 s   checkpoint: saved   Lost: back to the checkpoint");
    EXPECT_NEAR(PlayerPosition().x, -13.0f, 1e-4f) << "the next run starts at the checkpoint's spawn point";
    EXPECT_TRUE(std::filesystem::exists(dataFolder + "/GameData/short_run")) << "the confirmed checkpoint is saved";

    engine.RunFrames(20, 1.0f / 60.0f);  // Escape at frame 460
    EXPECT_NEAR(PlayerPosition().x, 0.0f, 1e-4f) << "back restarts the level from its start";
    EXPECT_EQ(Status(), "<sprite=0> 0/3   0.0 s   checkpoint: none");
    EXPECT_FALSE(std::filesystem::exists(dataFolder + "/GameData/short_run"));
}

}  // namespace
}  // namespace clamber
