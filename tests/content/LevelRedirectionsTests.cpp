/*
 * Loads level redirections through the data asset loader and checks both what is read and what is
 * refused. One test reads a fixture from the source tree, the other writes small JSON files to the
 * temp directory and compares the whole error text. Both create an Engine and register the content
 * types first, because the loader looks up the "type" name among registrations that live in the
 * current engine.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "content/ContentTypes.h"
#include "content/LevelRedirections.h"
#include "engine/core/Engine.h"
#include "engine/core/GameError.h"
#include "engine/data/SceneLoader.h"

namespace clamber {
namespace {

TEST(LevelRedirectionsTest, ReadsSetupsAndEntriesInFileOrder) {
    engine::Engine engine;
    RegisterContentTypes();
    auto redirections = std::dynamic_pointer_cast<LevelRedirections>(
        engine::LoadDataAssetFile(std::string(CLAMBER_SOURCE_DIR) + "/tests/fixtures/content/redirections.json"));
    ASSERT_NE(redirections, nullptr);
    ASSERT_EQ(redirections->LevelsSetup().size(), 3u);
    // Setups are kept in file order, not indexed by level, so index 1 holds the setup for level 3.
    const LevelRedirections::LevelSetup& third = redirections->LevelsSetup()[1];
    EXPECT_EQ(third.Level(), 3);
    ASSERT_EQ(third.RedirectionEntries().size(), 2u);
    EXPECT_EQ(third.RedirectionEntries()[1].Segment(), 1);
    EXPECT_EQ(third.RedirectionEntries()[1].TargetLevel(), 5);
    EXPECT_EQ(third.RedirectionEntries()[1].TargetSegment(), 2);
}

TEST(LevelRedirectionsTest, ANumberBelowOneOrLeftOutIsRefusedNamingTheField) {
    engine::Engine engine;
    RegisterContentTypes();
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"_level": 0}])", "LevelRedirections._levelsSetup[0]._level: must be 1 or more, found 0"},
        {R"([{"_level": 2, "_redirectionEntries": [{"_segment": 2, "_targetLevel": -1, "_targetSegment": 1}]}])",
         "LevelRedirections._levelsSetup[0]._redirectionEntries[0]._targetLevel: must be 1 or more, found -1"},
        {R"([{"_redirectionEntries": []}])", "LevelRedirections._levelsSetup[0]._level: must be set"},
        {R"([{"_level": 1}, {"_level": 4, "_redirectionEntries": [{"_segment": 2, "_targetLevel": 1}]}])",
         "LevelRedirections._levelsSetup[1]._redirectionEntries[0]._targetSegment: must be set"},
    };
    const std::string file = ::testing::TempDir() + "clamber_redirections.json";
    for (const auto& [setups, message] : cases) {
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the loader opens it. Each case overwrites the one before.
        std::ofstream(file) << R"({"type": "LevelRedirections", "_levelsSetup": )" << setups << "}";
        try {
            engine::LoadDataAssetFile(file);
            ADD_FAILURE() << setups << ": accepted";
        } catch (const engine::GameError& error) {
            // The message is the file's path, then the field's path with zero-based list indices.
            EXPECT_EQ(error.what(), file + ": " + message);
        }
    }
}

}  // namespace
}  // namespace clamber
