/*
 * Checks how star ratings are stored per roadmap and how totals, completed levels and the last
 * completed level are worked out from them. Each test builds services over one fixture, so a
 * second Create stands for a restart that reads what the first one saved. Saved reads the same
 * file without going through the service, which lets the tests compare its memory with the disk.
 * Levels are numbered from 1, while the last completed level is reported from 0, with -1 for none.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EconomyFixture.h"
#include "ProgressFakes.h"
#include "engine/core/GameError.h"
#include "meta/LevelsStatusService.h"

namespace clamber::testing {
namespace {

using enum StarsCount;

class LevelsStatusServiceTest : public ::testing::Test {
protected:
    std::unique_ptr<LevelsStatusService> Create() {
        auto service = std::make_unique<LevelsStatusService>();
        service->Construct(fixture.serializer, provider);
        return service;
    }
    LevelsStatusDataData Saved() const { return fixture.serializer->Load<LevelsStatusDataData>("Roadmaps"); }

    // Every service made by Create shares this serializer and the provider below, so saved ratings
    // carry over between them within one test.
    EconomyFixture fixture;
    std::shared_ptr<FakeGameScenesProvider> provider = std::make_shared<FakeGameScenesProvider>();
};

TEST_F(LevelsStatusServiceTest, AFreshInstallHasNoRatingsAndWritesNothingUntilTheFirstRating) {
    auto status = Create();
    // Even this read has an effect: it gives Jungle a record in memory with level 1 at Zero, which
    // shows up in the file after the later rating of Snow.
    EXPECT_EQ(status->GetStars("Jungle", 1), Zero);
    EXPECT_EQ(status->GetLastCompletedLevel("Jungle"), -1);
    EXPECT_EQ(status->GetLastCompletedLevel("Snow"), -1) << "a roadmap never seen";
    EXPECT_EQ(status->GetTotalStars(), 0);
    EXPECT_FALSE(fixture.serializer->HasSaved("Roadmaps"));

    // Rating level 5 first fills levels 1 to 4 with Zero, because a rating's place in the list is
    // its level number.
    status->SetStars("Snow", 5, Two);
    EXPECT_EQ(Saved().RoadmapsSaveData, (std::vector<LevelsStatusDataRoadmapEntry>{
                                            {"Jungle", {{Zero}}}, {"Snow", {{Zero, Zero, Zero, Zero, Two}}}}))
        << "the roadmap first read reaches the file with the next rating of any roadmap";
}

TEST_F(LevelsStatusServiceTest, CompletionIsTheUnbrokenRunFromTheFirstLevelAndStarsCountOnlyRatings) {
    struct Case {
        std::vector<StarsCount> ratings;  // levels 1, 2, …
        int32_t lastCompleted;
        int32_t stars;
        int32_t completed;
    };
    // In the first case the run breaks at level 3, so the last completed level is 1, counted from
    // zero. Stars still add up past the gap, 1 + 3 + 2 = 6, and three levels have a rating. In the
    // last case the 7 adds no stars and breaks the run at once, leaving -1, 2 and 1.
    const Case cases[] = {
        {{One, Three, Zero, Two}, 1, 6, 3},
        {{Zero, Zero, Zero, Zero, Two}, -1, 2, 1},
        {{Three, Three, Three}, 2, 9, 3},
        {{Zero}, -1, 0, 0},
        {{static_cast<StarsCount>(7), Two}, -1, 2, 1},  // a value a damaged file may hold is no rating
    };
    for (const Case& c : cases) {
        // Without this the ratings of the case before would be loaded again; the longer first list
        // would leak into the shorter ones.
        fixture.serializer->DeleteDataFile("Roadmaps");
        auto status = Create();
        for (size_t level = 0; level < c.ratings.size(); ++level) {
            status->SetStars("Jungle", static_cast<int32_t>(level) + 1, c.ratings[level]);
        }
        EXPECT_EQ(status->GetLastCompletedLevel("Jungle"), c.lastCompleted);
        EXPECT_EQ(status->GetRoadmapStars("Jungle"), c.stars);
        EXPECT_EQ(status->GetTotalStars(), c.stars);
        EXPECT_EQ(status->GetCompletedLevelsCount("Jungle"), c.completed);
    }
}

TEST_F(LevelsStatusServiceTest, RatingsOfEveryRoadmapSurviveARestart) {
    {
        // The inner scope destroys this service before the next one is built, so nothing but the
        // file links the two.
        auto status = Create();
        status->SetStars("Jungle", 1, Three);
        status->SetStars("Jungle", 2, One);
        status->SetStars("Snow", 1, Two);
        status->SetStars("Jungle", 2, Two);  // a better rating replaces the old one
    }
    auto status = Create();
    EXPECT_EQ(status->GetStars("Jungle", 1), Three);
    EXPECT_EQ(status->GetStars("Jungle", 2), Two);
    EXPECT_EQ(status->GetStars("Snow", 1), Two);
    // 3 + 2 for Jungle and 2 for Snow; the replaced One of Jungle's level 2 must not be counted as
    // well.
    EXPECT_EQ(status->GetTotalStars(), 7);
    EXPECT_EQ(status->GetTotalCompletedLevels(), 3);
    EXPECT_EQ(status->GetLastCompletedLevel("Jungle"), 1);
}

TEST_F(LevelsStatusServiceTest, ARoadmapListedTwiceInTheFileCountsItsLaterEntryAndKeepsBoth) {
    fixture.serializer->Save(LevelsStatusDataData{{{"Jungle", {{Three}}}, {"Jungle", {{One, One}}}}}, "Roadmaps");
    auto status = Create();
    // The later entry alone gives 1 + 1 = 2; adding the earlier Three would give 5.
    EXPECT_EQ(status->GetTotalStars(), 2);
    status->SetStars("Jungle", 3, One);
    EXPECT_EQ(Saved().RoadmapsSaveData,
              (std::vector<LevelsStatusDataRoadmapEntry>{{"Jungle", {{Three}}}, {"Jungle", {{One, One, One}}}}));
}

TEST_F(LevelsStatusServiceTest, ARatingIsAnnouncedOnceSavedAndAFailedSaveChangesNothing) {
    auto status = Create();
    std::vector<std::string> heard;
    // Subscribing doesn't call the handler, so the one name heard at the end comes from the rating
    // that was saved.
    engine::Disposable subscription = status->OnStarsChanged().Subscribe([&](const std::string& roadmap) {
        heard.push_back(roadmap);
        EXPECT_EQ(Saved().RoadmapsSaveData.back().Data._starsCount.back(), One) << "saved before it is announced";
    });
    status->SetStars("Snow", 1, One);
    fixture.RefuseSaves("Roadmaps");
    EXPECT_THROW(status->SetStars("Snow", 1, Three), engine::GameError);
    EXPECT_EQ(status->GetStars("Snow", 1), One);
    EXPECT_EQ(heard, std::vector<std::string>{"Snow"});
    subscription.Dispose();
}

TEST_F(LevelsStatusServiceTest, LevelsOutsideTheRangeAreRefusedAndCountsComeFromTheContentLoader) {
    auto status = Create();
    // One value just below the range, one negative and one just above it; the expected message
    // also pins kMaxLevel to 1000.
    for (int32_t level : {0, -1, LevelsStatusService::kMaxLevel + 1}) {
        try {
            status->SetStars("Jungle", level, One);
            ADD_FAILURE() << level;
        } catch (const engine::GameError& error) {
            EXPECT_EQ(error.what(), "Level " + std::to_string(level) + " is out of range (1 to 1000)");
        }
        EXPECT_THROW(status->GetStars("Jungle", level), engine::GameError);
    }
    EXPECT_FALSE(fixture.serializer->HasSaved("Roadmaps"));

    // The count is set after the service was built, so the service has to ask the provider when
    // called and can't rely on a number taken at Construct.
    provider->counts["Jungle"] = 15;
    EXPECT_EQ(status->GetLevelsCount("Jungle"), 15);
}

}  // namespace
}  // namespace clamber::testing
