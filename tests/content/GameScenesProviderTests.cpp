/*
 * Runs the level scenes provider on a real engine with fixture catalogues and redirections, and
 * checks its level counts, loads, refusals and unloads. The fixture registers the types and adds
 * the scheduler and the content system; each test then builds its own provider on top. Loads are
 * tasks that go forward as frames run, so a test keeps the task and runs the engine until it ends.
 * Results are read both from the provider and from the engine's own list of scenes, and a stub
 * controller records how the loader treated it. The last test writes its own faulty catalogues to
 * a temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/IGameContext.h"
#include "content/ContentTypes.h"
#include "content/GameScenesProvider.h"
#include "content/Roadmaps.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameError.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/TypeRegistry.h"
#include "engine/reactive/Subject.h"
#include "engine/tasks/Scheduler.h"

namespace clamber {
namespace {

// A level controller that remembers what the loader did to it.
class TestLevelContext : public engine::Component, public IGameContext {
public:
    engine::IObservable<engine::Unit>& OnWin() override { return _onWin; }
    engine::IObservable<engine::Unit>& OnLose() override { return _onLose; }
    engine::Task<> InitializeAsync() override {
        ++initializations;
        // Keeps the name as it was at this moment. Looking at saveName afterwards would not show
        // whether the set-up ran before or after initialisation.
        saveNameAtInitialization = saveName;
        co_return;
    }
    void Restart() override {}
    void RestartFromCheckPoint() override {}
    void SetCustomSaveName(std::string name) override { saveName = std::move(name); }

    int initializations = 0;
    std::string saveName;
    std::string saveNameAtInitialization;

private:
    engine::Subject<engine::Unit> _onWin;
    engine::Subject<engine::Unit> _onLose;
};

// Built from the source directory fixed at compile time, so the tests don't depend on the
// directory they are started from.
std::string Fixture(const std::string& name) {
    return std::string(CLAMBER_SOURCE_DIR) + "/tests/fixtures/content/" + name;
}

class GameScenesProviderTest : public ::testing::Test {
protected:
    GameScenesProviderTest() {
        // The registration must come before any scene is loaded. The string is the name scene data
        // can use for this type, and As makes it available as IGameContext, the type the provider
        // looks for in a loaded scene.
        engine::TypeRegistry::Current().RegisterComponent<TestLevelContext>("TestLevelContext").As<IGameContext>();
        RegisterContentTypes();
        engine.AddSystem(std::make_unique<engine::Scheduler>());
        // The engine takes ownership of the system; content only points to it and is valid as long
        // as the engine is.
        content = &engine.AddSystem(
            std::make_unique<engine::ContentSystem>(engine::Catalogue::LoadFile(Fixture("catalogue.json"))));
    }

    std::unique_ptr<GameScenesProvider> Provider(const std::string& redirections = "redirections.json") {
        // The cast gives null if the file holds another kind of asset.
        auto asset = std::dynamic_pointer_cast<LevelRedirections>(engine::LoadDataAssetFile(Fixture(redirections)));
        return std::make_unique<GameScenesProvider>(*content, asset, Roadmaps::WithLevels());
    }

    // Runs frames until the task ends (loads and unloads each take a frame), then gives its outcome.
    void Finish(engine::Task<>& task) {
        // Stops after ten frames, so a task that never ends fails the assertion below instead of
        // hanging the test run.
        for (int frame = 0; frame < 10 && !task.IsCompleted(); ++frame) {
            engine.RunFrame(1.0f / 60.0f);
        }
        // A failed ASSERT leaves only this helper, not the test that called it, and it needs a
        // function that returns void.
        ASSERT_TRUE(task.IsCompleted()) << "the task should end within a few frames";
        // Rethrows the task's failure: FailureOf turns it into text, and in a test that calls
        // Finish directly it fails the test.
        task.Result();
    }
    // Takes the task by value, so a caller passes a fresh one or moves its own in. Only GameError
    // is turned into text; another exception goes on to the test.
    std::string FailureOf(engine::Task<> task) {
        try {
            Finish(task);
        } catch (const engine::GameError& error) {
            return error.what();
        }
        return "no failure";
    }

    // Asks the engine and not the provider, so a scene that the provider forgot to unload would
    // show up here.
    std::vector<std::string> LoadedScenes() {
        std::vector<std::string> names;
        for (const auto& scene : engine.scenes().scenes()) {
            names.push_back(scene->name());
        }
        return names;
    }

    engine::Engine engine;
    engine::ContentSystem* content = nullptr;
};

TEST_F(GameScenesProviderTest, LevelsAreCountedByTheFirstDigitRunOfTheirAddresses) {
    engine::LogCapture log;
    auto provider = Provider("no_redirections.json");
    // The count is the highest level number, not the number of scenes: Jungle has no level 3 and
    // still counts 4.
    const std::pair<const char*, int32_t> counts[] = {
        {"Jungle", 4},
        {"Snow", 3},
        {"MoneyLevel", 1},
        {"Desert", 0},  // in the catalogue, but not a roadmap the provider looks for
    };
    for (const auto& [roadmap, count] : counts) {
        EXPECT_EQ(provider->GetLevelsCount(roadmap), count) << roadmap;
    }
    EXPECT_EQ(log.Count("Missing level 3 on roadmap Jungle"), 1u) << "one warning, and the catalogue read once";
    // No other line is written, so the levels of Desert are passed over silently.
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(GameScenesProviderTest, ARedirectionSetupCountsAsALevelOfEveryRoadmap) {
    // The 12 comes from the redirection file alone, which is why Desert, whose own levels don't
    // count, gets the same number as Jungle with its 4.
    auto provider = Provider("redirections_far.json");
    for (const char* roadmap : {"Jungle", "Snow", "MoneyLevel", "Desert"}) {
        EXPECT_EQ(provider->GetLevelsCount(roadmap), 12) << roadmap;
    }
}

// Each load replaces the one before it; the caller's set-up reaches the controller that is loaded, also when a
// load is handed on to another (segment 1 to the level, a "Snow" level's first segment to its redirection).
TEST_F(GameScenesProviderTest, EachLoadServesTheRightSceneAndHandsTheSetUpToItsController) {
    struct Case {
        const char* name;
        bool segmentLoad;
        const char* roadmap;
        int32_t level;
        // For a plain level load this is 1 and goes only into the save name, as LoadLevelAsync
        // takes no segment.
        int32_t segment;
        const char* scene;  // the one loaded scene afterwards
        int32_t currentSegment;
    };
    // The order matters, since each case starts with the scene of the one before. A redirection
    // changes the scene and the current segment but not the level: Snow 2 segment 3 loads
    // Level5_Segment2 and still reports level 2. Snow 3 segment 2 is turned into level 2 segment 3
    // and stays there, although asking for level 2 segment 3 directly leads on to Level5_Segment2.
    // The setups are thus passed through once, without starting again after a match.
    const Case cases[] = {
        {"a level", false, "Jungle", 2, 1, "Jungle/Level2", 1},
        {"a segment", true, "Snow", 2, 2, "Snow/Level2_Segment2", 2},
        {"a level after a segment", false, "Snow", 2, 1, "Snow/Level2", 1},
        {"segment 1 is the level", true, "Snow", 2, 1, "Snow/Level2", 1},
        {"a redirected segment", true, "Snow", 2, 3, "Snow/Level5_Segment2", 2},
        {"redirections chain in setup order", true, "Snow", 2, 4, "Snow/Level2_Segment2", 2},
        {"a later setup is not walked again", true, "Snow", 3, 2, "Snow/Level2_Segment3", 3},
        {"a Snow level's first segment redirected", false, "Snow", 3, 1, "Snow/Level5_Segment2", 2},
        {"the same through the segment loader", true, "Snow", 3, 1, "Snow/Level5_Segment2", 2},
        {"a money level", false, "MoneyLevel", 1, 1, "MoneyLevel/Level1", 1},
    };
    auto provider = Provider();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string saveName = std::string(c.roadmap) + "_" + std::to_string(c.level) + "_" + std::to_string(c.segment);
        // Counts the calls, because a load handed on to another could run the caller's set-up
        // twice or lose it.
        int setUps = 0;
        auto preInitSetup = [&](IGameContext& context) {
            ++setUps;
            context.SetCustomSaveName(saveName);
        };
        engine::Task<> load = c.segmentLoad
                                  ? provider->LoadLevelSegmentAsync(c.roadmap, c.level, c.segment, preInitSetup)
                                  : provider->LoadLevelAsync(c.roadmap, c.level, preInitSetup);
        Finish(load);

        // Comparing the whole list also proves that the scene of the previous case is gone.
        EXPECT_EQ(LoadedScenes(), std::vector<std::string>{c.scene});
        EXPECT_EQ(provider->CurrentRoadmap(), c.roadmap);
        EXPECT_EQ(provider->CurrentLevel(), c.level) << "the level as requested";
        EXPECT_EQ(provider->CurrentSegment(), c.currentSegment) << "the segment actually loaded";
        auto* context = dynamic_cast<TestLevelContext*>(provider->CurrentContext());
        ASSERT_NE(context, nullptr);
        // Makes sure that the context belongs to the scene just loaded and is not left over from
        // the one it replaced.
        EXPECT_EQ(context->gameObject().scene().name(), c.scene);
        EXPECT_EQ(setUps, 1);
        EXPECT_EQ(context->initializations, 1);
        EXPECT_EQ(context->saveNameAtInitialization, saveName) << "set up before its initialisation";
    }
}

TEST_F(GameScenesProviderTest, ALoadThatCanNotBeServedFailsNamingWhatIsMissing) {
    struct Case {
        bool segmentLoad;
        const char* roadmap;
        int32_t level;
        int32_t segment;
        const char* message;
    };
    // Jungle 4 has to stay last: its scene does load and only then is found to have no controller,
    // and the checks after the loop expect that scene to be the one left.
    const Case cases[] = {
        {false, "Jungle", 3, 1, "Can't find level Jungle 3"},  // the gap; only "Snow" redirects first segments
        {false, "Jungle", 9, 1, "Can't find level Jungle 9"},
        {false, "Jungle", 0, 1, "Can't find level Jungle 0"},
        {false, "Desert", 1, 1, "Can't find level Desert 1"},
        {true, "Jungle", 1, 2, "Can't find segment Jungle 1 2"},
        {true, "Jungle", 2, 3, "Can't find segment Jungle 5 2"},  // named after redirection
        {true, "Snow", 2, 7, "Can't find segment Snow 2 7"},
        {false, "Jungle", 4, 1, "Can't find instance of type IGameContext"},
    };
    auto provider = Provider();
    for (const Case& c : cases) {
        engine::Task<> load = c.segmentLoad ? provider->LoadLevelSegmentAsync(c.roadmap, c.level, c.segment)
                                            : provider->LoadLevelAsync(c.roadmap, c.level);
        EXPECT_EQ(FailureOf(std::move(load)), c.message);
        // A failed load may leave a scene behind, but it must not add a second one to it.
        EXPECT_LE(LoadedScenes().size(), 1u) << c.message;
    }
    // The scene without a controller is still the provider's, and goes with the next load.
    EXPECT_EQ(LoadedScenes(), std::vector<std::string>{"Jungle/Level4"});
    EXPECT_EQ(provider->CurrentContext(), nullptr);
    engine::Task<> load = provider->LoadLevelAsync("Jungle", 1);
    Finish(load);
    EXPECT_EQ(LoadedScenes(), std::vector<std::string>{"Jungle/Level1"});
}

TEST_F(GameScenesProviderTest, ASecondLoadWhileOneIsGoingIsRefused) {
    auto provider = Provider();
    // No frame has run since this call, so the load is still going when the next request arrives.
    engine::Task<> first = provider->LoadLevelAsync("Jungle", 1);
    EXPECT_EQ(FailureOf(provider->LoadLevelSegmentAsync("Snow", 2, 2)),
              "Can't load segment Snow 2 2: another level is still loading");
    // The refused request must leave the running load alone: it still ends well and with its own
    // scene.
    Finish(first);
    EXPECT_EQ(LoadedScenes(), std::vector<std::string>{"Jungle/Level1"});

    // Being accepted shows that the block ends with the load. This round refuses a level request,
    // whose message differs from that of a segment.
    engine::Task<> next = provider->LoadLevelAsync("Jungle", 2);
    EXPECT_EQ(FailureOf(provider->LoadLevelAsync("Jungle", 1)),
              "Can't load level Jungle 1: another level is still loading");
    Finish(next);
    EXPECT_EQ(LoadedScenes(), std::vector<std::string>{"Jungle/Level2"});
}

TEST_F(GameScenesProviderTest, UnloadingLeavesNoLevelAndNoContextButKeepsTheLastLoadsNumbers) {
    auto provider = Provider();
    // Unloading with nothing loaded is allowed. Finish would rethrow a failure, so merely getting
    // past it is the check, here and after the repeated unload at the end.
    engine::Task<> nothingYet = provider->UnloadCurrentLevelAsync();
    Finish(nothingYet);
    engine::Task<> load = provider->LoadLevelSegmentAsync("Snow", 2, 2);
    Finish(load);
    ASSERT_NE(provider->CurrentContext(), nullptr);

    engine::Task<> unload = provider->UnloadCurrentLevelAsync();
    Finish(unload);
    EXPECT_TRUE(LoadedScenes().empty());
    EXPECT_EQ(provider->CurrentContext(), nullptr) << "its controller is gone with the scene";
    EXPECT_EQ(provider->CurrentRoadmap(), "Snow");
    EXPECT_EQ(provider->CurrentLevel(), 2);
    EXPECT_EQ(provider->CurrentSegment(), 2);
    engine::Task<> again = provider->UnloadCurrentLevelAsync();
    Finish(again);
}

// Level data that can't be numbered stops the first count or load with a message naming the address.
TEST_F(GameScenesProviderTest, ACatalogueWhoseLevelsCanNotBeNumberedIsRefused) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> entries;  // address, labels
        std::string message;
    };
    // A segment name must hold exactly two runs of digits: Level2_Segment3_v2 has three and
    // Segment2 only one. A level name needs at least one run, with a value of 1 or more that fits
    // the number type. Leading zeros don't count, so Level1 and Level01 are both level 1 and
    // clash, as S2 and S02 do.
    const Case cases[] = {
        {{{"Snow/Level2_Segment3_v2", R"("Snow", "LevelSegment")"}},
         "Can't parse segment name Snow/Level2_Segment3_v2, found digits: 3"},
        {{{"Snow/Segment2", R"("Snow", "LevelSegment")"}}, "Can't parse segment name Snow/Segment2, found digits: 1"},
        {{{"Jungle/LevelFinal", R"("Jungle", "Level")"}}, "Can't parse level name Jungle/LevelFinal, found no digits"},
        {{{"Jungle/Level0", R"("Jungle", "Level")"}},
         "Can't parse level name Jungle/Level0: levels and segments are numbered from 1"},
        {{{"Jungle/Level99999999999", R"("Jungle", "Level")"}},
         "Can't parse level name Jungle/Level99999999999: 99999999999 is too large"},
        {{{"Jungle/Level1", R"("Jungle", "Level")"}, {"Jungle/Level01", R"("Jungle", "Level")"}},
         "Level 1 of roadmap Jungle has two scenes: Jungle/Level1 and Jungle/Level01"},
        {{{"Snow/L2_S2", R"("Snow", "LevelSegment")"}, {"Snow/L2_S02", R"("Snow", "LevelSegment")"}},
         "Segment 2 of level 2 of roadmap Snow has two scenes: Snow/L2_S2 and Snow/L2_S02"},
    };
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "clamber_bad_catalogue";
    std::filesystem::create_directories(folder);
    // One empty scene file serves every entry, because the names are refused before a scene is
    // loaded.
    std::ofstream(folder / "level.json") << R"({"objects": []})";
    auto redirections =
        std::dynamic_pointer_cast<LevelRedirections>(engine::LoadDataAssetFile(Fixture("no_redirections.json")));
    for (const Case& c : cases) {
        std::string text = R"({"entries": [)";
        for (size_t i = 0; i < c.entries.size(); ++i) {
            // The labels already carry their own quotes and commas, so they go between the
            // brackets as they are. A comma goes before each entry but the first.
            text += std::string(i == 0 ? "" : ",") + R"({"address": ")" + c.entries[i].first + R"(", "labels": [)" +
                    c.entries[i].second + R"(], "kind": "scene", "file": "level.json"})";
        }
        // The temporary stream is destroyed at the end of this statement, which closes the file
        // before LoadFile reads it. Each case overwrites the catalogue of the one before.
        std::ofstream((folder / "catalogue.json").string()) << text << "]}";
        // Each case needs a new content system and provider, since a provider that has read its
        // catalogue would not read the next one. The provider refers to the content system and so
        // is declared after it.
        engine::ContentSystem broken(engine::Catalogue::LoadFile((folder / "catalogue.json").string()));
        GameScenesProvider provider(broken, redirections, Roadmaps::WithLevels());
        try {
            // Asks for Jungle even where the bad entry belongs to Snow: the whole catalogue is
            // numbered on first use, so one bad name stops every roadmap.
            provider.GetLevelsCount("Jungle");
            ADD_FAILURE() << c.message << ": accepted";
        } catch (const engine::GameError& error) {
            EXPECT_EQ(error.what(), c.message);
        }
        // Uses the same provider again: the failed count must not leave it looking as if the
        // catalogue had been read.
        EXPECT_EQ(FailureOf(provider.LoadLevelAsync("Jungle", 1)), c.message) << "a load fails the same way";
    }
}

}  // namespace
}  // namespace clamber
