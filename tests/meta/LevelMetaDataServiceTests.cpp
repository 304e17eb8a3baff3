/*
 * Checks that a position within a level is stored under a key made of roadmap and level, and that
 * deleting it also clears the level's segment saves. The tests write through the service or
 * straight through the fixture's serializer, then ask either of them what is left.
 */
#include <gtest/gtest.h>

#include <string>

#include "EconomyFixture.h"
#include "meta/LevelMetaDataService.h"
#include "meta/LevelSaveData.h"

namespace clamber::testing {
namespace {

class LevelMetaDataServiceTest : public ::testing::Test {
protected:
    LevelMetaDataServiceTest() { service.Construct(fixture.serializer); }

    EconomyFixture fixture;
    LevelMetaDataService service;
};

TEST_F(LevelMetaDataServiceTest, APositionIsStoredPerRoadmapAndLevel) {
    EXPECT_EQ(service.GenerateFilePath("Snow", 5), "Meta_Snow_5");
    EXPECT_FALSE(service.HasMetaData("Snow", 5));
    EXPECT_EQ(service.LoadMetaData("Snow", 5), (LevelMetaData{0, 0})) << "zeros without a file";

    service.SaveMetaData("Snow", 5, 3, 42);
    service.SaveMetaData("Snow", 6, 2, 7);
    // This second service has loaded and saved nothing itself, so the positions it returns must
    // come through the shared serializer.
    LevelMetaDataService restarted;
    restarted.Construct(fixture.serializer);
    EXPECT_TRUE(restarted.HasMetaData("Snow", 5));
    EXPECT_EQ(restarted.LoadMetaData("Snow", 5), (LevelMetaData{3, 42}));
    EXPECT_EQ(restarted.LoadMetaData("Snow", 6), (LevelMetaData{2, 7}));
    EXPECT_FALSE(restarted.HasMetaData("Jungle", 5));
}

TEST_F(LevelMetaDataServiceTest, DeletingALevelsPositionRemovesItsSegmentSavesOneToNine) {
    service.SaveMetaData("Snow", 5, 3, 42);
    // The last three keys catch loose matching: "Snow_5_10" begins with "Snow_5_1", and
    // "Snow_50_1" begins with "Snow_5", yet neither belongs to segments one to nine of level 5.
    for (const char* key : {"Snow_5_1", "Snow_5_3", "Snow_5_9", "Snow_5_10", "Snow_50_1", "Snow_6_1"}) {
        fixture.serializer->Save(LevelSaveData{{1}, {}, 1, 10}, key);
    }
    service.DeleteMetaData("Snow", 5);
    EXPECT_FALSE(service.HasMetaData("Snow", 5));
    const std::pair<const char*, bool> kept[] = {{"Snow_5_1", false}, {"Snow_5_3", false}, {"Snow_5_9", false},
                                                 {"Snow_5_10", true}, {"Snow_50_1", true}, {"Snow_6_1", true}};
    for (const auto& [key, stays] : kept) {
        EXPECT_EQ(fixture.serializer->HasSaved(key), stays) << key;
    }

    // Without metadata the segment saves still go.
    fixture.serializer->Save(LevelSaveData{}, "Snow_6_2");
    // Only positions of level 5 were saved in this test, so level 6 has segment saves but no
    // metadata.
    service.DeleteMetaData("Snow", 6);
    EXPECT_FALSE(fixture.serializer->HasSaved("Snow_6_1"));
    EXPECT_FALSE(fixture.serializer->HasSaved("Snow_6_2"));
}

}  // namespace
}  // namespace clamber::testing
