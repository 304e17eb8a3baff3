/*
 * Checks how achievements gain progress, save it and take it up again after a restart. Definitions
 * are written as JSON files and loaded through the engine's asset loader, then given to a service
 * that shares the fixture's serializer and rating service. Wins, coins and skins arrive through
 * Notify calls, while stars and levels follow from ratings set on the shared status object.
 * Creating a second service over the same fixture stands for a restart, because the save file is
 * all that carries its progress over.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "EconomyFixture.h"
#include "ProgressFakes.h"
#include "ReferenceProgram.h"
#include "engine/core/GameError.h"
#include "engine/data/SceneLoader.h"
#include "meta/AchievementsProgressFormat.h"
#include "meta/AchievementsService.h"
#include "meta/LevelsStatusService.h"

namespace clamber::testing {
namespace {

// The fields of one definition file. A roadmap such as "Jungle" narrows the counting to the levels
// of that roadmap.
struct Definition {
    std::string id;
    int32_t maxProgress;
    std::string counts;
    std::string roadmap;
};

class AchievementsServiceTest : public ::testing::Test {
protected:
    AchievementsServiceTest() { status->Construct(fixture.serializer, std::make_shared<FakeGameScenesProvider>()); }

    // Each call writes a file of its own, so definitions with the same id do not overwrite each
    // other. The strings go into the JSON unescaped and must not hold quotes or backslashes. The
    // stream closes at the end of its statement, before the loader opens the file, and a
    // definition the loader refuses throws from here.
    std::shared_ptr<AchievementDefinition> Load(const Definition& definition) {
        std::string file = (fixture.data.path() / ("achievement" + std::to_string(_files++) + ".json")).string();
        std::ofstream(file) << R"({"type": "AchievementDefinition", "_id": ")" << definition.id
                            << R"(", "_maxProgress": )" << definition.maxProgress << R"(, "_counts": ")"
                            << definition.counts << R"(", "_roadmap": ")" << definition.roadmap << R"("})";
        return std::dynamic_pointer_cast<AchievementDefinition>(engine::LoadDataAssetFile(file));
    }
    std::unique_ptr<AchievementsService> Create(const std::vector<Definition>& definitions) {
        std::vector<std::shared_ptr<AchievementDefinition>> loaded;
        for (const Definition& definition : definitions) {
            loaded.push_back(Load(definition));
        }
        auto service = std::make_unique<AchievementsService>(loaded);
        // The service is usable only after this second step, which hands it the serializer and the
        // ratings.
        service->Construct(fixture.serializer, status);
        return service;
    }
    // The map sorts by id, so comparisons made with it say nothing about the order of the
    // achievements; Saved keeps that order.
    static std::map<std::string, int32_t> ProgressOf(AchievementsService& service) {
        std::map<std::string, int32_t> progress;
        for (IAchievement* achievement : service.Achievements()) {
            progress[achievement->Id()] = achievement->Progress().Value();
        }
        return progress;
    }
    // Decodes the file itself instead of asking a service, so it shows what was really written.
    // The file must exist and hold a list, since both results are dereferenced unchecked.
    std::vector<AchievementData> Saved() const {
        std::string bytes = ReadFileBytes(fixture.FileOf("AchievementsProgress"));
        return *DecodeAchievementsProgressData(engine::AsBytes(bytes))->Achievements;
    }

    EconomyFixture fixture;
    std::shared_ptr<LevelsStatusService> status = std::make_shared<LevelsStatusService>();

private:
    int _files = 0;
};

// The targets lie above whatever the tests using this list reach, such as 500 coins against 150,
// so no cap hides a wrong count. Wins, stars and levels appear with and without a roadmap; coins
// and skins have no roadmap form.
const std::vector<Definition> kEveryCounter = {
    {"wins", 10, "Wins", ""},     {"jungle_wins", 10, "Wins", "Jungle"},
    {"coins", 500, "Coins", ""},  {"skins", 5, "Skins", ""},
    {"stars", 20, "Stars", ""},   {"snow_stars", 20, "Stars", "Snow"},
    {"levels", 10, "Levels", ""}, {"jungle_levels", 10, "Levels", "Jungle"},
};

TEST_F(AchievementsServiceTest, EachAchievementAdvancesWithWhatItCounts) {
    auto achievements = Create(kEveryCounter);
    using Progress = std::map<std::string, int32_t>;
    EXPECT_EQ(ProgressOf(*achievements), (Progress{{"wins", 0},
                                                   {"jungle_wins", 0},
                                                   {"coins", 0},
                                                   {"skins", 0},
                                                   {"stars", 0},
                                                   {"snow_stars", 0},
                                                   {"levels", 0},
                                                   {"jungle_levels", 0}}));
    EXPECT_FALSE(fixture.serializer->HasSaved("AchievementsProgress")) << "nothing to save yet";

    achievements->NotifyLevelWon("Jungle");
    achievements->NotifyLevelWon("Snow");
    achievements->NotifyCoinsCollected(120);
    achievements->NotifyCoinsCollected(30);
    // Skins are reported as the number owned, not as an increase, unlike the coins above, which
    // add up to 120 + 30 = 150.
    achievements->NotifySkinsOwned(2);
    // The ratings reach the achievements through the status object alone. Stars add up to 3 + 1 +
    // 2 = 6, of which 2 are from Snow, and three rated levels count as 3, two of them in Jungle.
    status->SetStars("Jungle", 1, StarsCount::Three);
    status->SetStars("Jungle", 3, StarsCount::One);
    status->SetStars("Snow", 1, StarsCount::Two);
    EXPECT_EQ(ProgressOf(*achievements), (Progress{{"wins", 2},
                                                   {"jungle_wins", 1},
                                                   {"coins", 150},
                                                   {"skins", 2},
                                                   {"stars", 6},
                                                   {"snow_stars", 2},
                                                   {"levels", 3},
                                                   {"jungle_levels", 2}}));
}

TEST_F(AchievementsServiceTest, ProgressStopsAtTheTargetAndNeverGoesBack) {
    auto achievements = Create({{"wins", 2, "Wins", ""}, {"skins", 3, "Skins", ""}, {"coins", 100, "Coins", ""}});
    for (int win = 0; win < 5; ++win) {
        achievements->NotifyLevelWon("Jungle");
    }
    achievements->NotifySkinsOwned(2);
    achievements->NotifySkinsOwned(1);  // a count taken before the last purchase
    // The first call already brings the coins to their target of 100 and the second leaves them
    // there. Uncapped, the two would total 4,000,000,000, more than an int32_t can hold.
    achievements->NotifyCoinsCollected(2'000'000'000);
    achievements->NotifyCoinsCollected(2'000'000'000);
    EXPECT_EQ(ProgressOf(*achievements), (std::map<std::string, int32_t>{{"wins", 2}, {"skins", 2}, {"coins", 100}}));
    EXPECT_THROW(achievements->NotifyCoinsCollected(-1), engine::GameError);
    EXPECT_THROW(achievements->NotifySkinsOwned(-1), engine::GameError);
}

TEST_F(AchievementsServiceTest, ProgressSurvivesARestartInTheCompactLayout) {
    {
        auto achievements = Create(kEveryCounter);
        achievements->NotifyLevelWon("Jungle");
        achievements->NotifyCoinsCollected(75);
        status->SetStars("Snow", 2, StarsCount::Three);
    }
    // Once anything is saved, the file lists all the achievements in the order of their
    // definitions, those still at 0 included.
    EXPECT_EQ(Saved(), (std::vector<AchievementData>{{"wins", 1},
                                                     {"jungle_wins", 1},
                                                     {"coins", 75},
                                                     {"skins", 0},
                                                     {"stars", 3},
                                                     {"snow_stars", 3},
                                                     {"levels", 1},
                                                     {"jungle_levels", 0}}));
    auto restarted = Create(kEveryCounter);
    EXPECT_EQ(ProgressOf(*restarted)["coins"], 75);
    EXPECT_EQ(ProgressOf(*restarted)["wins"], 1);
    restarted->NotifyLevelWon("Snow");
    // A third service reads the file again, which shows that progress made after a restart adds to
    // the restored 1 and is saved too.
    EXPECT_EQ(ProgressOf(*Create(kEveryCounter))["wins"], 2);
}

// An update may drop an achievement, lower a target or add one: what the file holds of the dropped one stays, and
// ratings earned before an achievement existed count for it at once.
TEST_F(AchievementsServiceTest, AnUpdatedListKeepsWhatItCanNotShowAndCatchesUpWithTheRatings) {
    status->SetStars("Jungle", 1, StarsCount::Two);
    // The file has to be in place before the service is created. Its 9 wins exceed the new target
    // of 5 and are cut to it, "retired" keeps its entry and its place, and "stars" is added at the
    // end with the 2 already earned.
    AchievementsProgressData stored{std::vector<AchievementData>{{"retired", 7}, {"wins", 9}}};
    WriteFileBytes(fixture.FileOf("AchievementsProgress"), EncodeAchievementsProgressData(&stored));

    auto achievements = Create({{"wins", 5, "Wins", ""}, {"stars", 10, "Stars", ""}});
    EXPECT_EQ(ProgressOf(*achievements), (std::map<std::string, int32_t>{{"wins", 5}, {"stars", 2}}));
    EXPECT_EQ(Saved(), (std::vector<AchievementData>{{"retired", 7}, {"wins", 5}, {"stars", 2}}));
}

TEST_F(AchievementsServiceTest, ALaterDefinitionOfAnIdReplacesTheEarlierInItsPlace) {
    // The last entry takes over the first place with its own target and counter, so skins now
    // advance "a" up to 8 and wins no longer do.
    auto achievements = Create({{"a", 3, "Wins", ""}, {"b", 3, "Coins", ""}, {"a", 8, "Skins", ""}});
    ASSERT_EQ(achievements->Achievements().size(), 2u);
    EXPECT_EQ(achievements->Achievements()[0]->Id(), "a");
    EXPECT_EQ(achievements->Achievements()[0]->MaxProgress(), 8);
    achievements->NotifySkinsOwned(4);
    EXPECT_EQ(achievements->Achievements()[0]->Progress().Value(), 4);
}

TEST_F(AchievementsServiceTest, ProgressThatCanNotBeSavedIsNotShown) {
    auto achievements = Create({{"wins", 5, "Wins", ""}, {"stars", 10, "Stars", ""}});
    std::vector<int32_t> heard;
    engine::Disposable subscription = achievements->Achievements()[0]->Progress().Subscribe(
        [&](const int32_t& progress) { heard.push_back(progress); });
    fixture.RefuseSaves("AchievementsProgress");
    // The refused win throws to the caller and is not made up for later: of the two wins reported
    // in this test, only the second counts.
    EXPECT_THROW(achievements->NotifyLevelWon("Jungle"), engine::GameError);
    // A rating still counts for the level, and the achievement catches up with it later.
    engine::LogCapture log;
    // Setting a rating does not throw when the achievement can not be saved; the failure leaves
    // one line in the log.
    status->SetStars("Jungle", 1, StarsCount::Three);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(achievements->Achievements()[1]->Progress().Value(), 0);
    fixture.AllowSaves("AchievementsProgress");
    status->SetStars("Jungle", 2, StarsCount::One);
    achievements->NotifyLevelWon("Jungle");
    // Stars are taken from the ratings as a whole, so the 3 that could not be saved return with
    // the next change: 3 + 1 = 4.
    EXPECT_EQ(achievements->Achievements()[1]->Progress().Value(), 4);
    // The 0 comes from subscribing and the 1 from the win that was saved. Had the refused win been
    // published before saving, another value would stand between them.
    EXPECT_EQ(heard, (std::vector<int32_t>{0, 1}));
    subscription.Dispose();
}

TEST_F(AchievementsServiceTest, ADefinitionThatCanNeverBeCompletedIsRefusedNamingTheField) {
    const std::pair<Definition, std::string> cases[] = {
        {{"", 1, "Wins", ""}, "AchievementDefinition._id: must be set"},
        {{"a", 0, "Wins", ""}, "AchievementDefinition._maxProgress: must be 1 or more, found 0"},
        {{"a", 1, "Coins", "Snow"}, "AchievementDefinition._roadmap: Coins are not counted per roadmap"},
    };
    for (const auto& [definition, message] : cases) {
        try {
            // Loading alone must throw; no service is created, so a bad definition is stopped
            // before it reaches one.
            Load(definition);
            ADD_FAILURE() << message << ": accepted";
        } catch (const engine::GameError& error) {
            // The leading colon and space require the message to follow some other text, so it
            // must begin with the field's full name.
            EXPECT_NE(std::string(error.what()).find(": " + message), std::string::npos) << error.what();
        }
    }
    // Load always writes the _counts field, so the definition without it is written by hand.
    std::string file = (fixture.data.path() / "uncounted.json").string();
    std::ofstream(file) << R"({"type": "AchievementDefinition", "_id": "a", "_maxProgress": 1})";
    EXPECT_THROW(engine::LoadDataAssetFile(file), engine::GameError);
}

}  // namespace
}  // namespace clamber::testing
