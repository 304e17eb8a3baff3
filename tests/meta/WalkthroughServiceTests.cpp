/*
 * Checks that the last level played is stored under "Walkthrough" and read back by a second
 * service built over the same serializer, which stands for a restart.
 */
#include <gtest/gtest.h>

#include <utility>

#include "EconomyFixture.h"
#include "engine/core/GameError.h"
#include "meta/WalkthroughService.h"

namespace clamber::testing {
namespace {

TEST(WalkthroughServiceTest, TheLastLevelPlayedSurvivesARestart) {
    EconomyFixture fixture;
    WalkthroughService first;
    first.Construct(fixture.serializer);
    EXPECT_FALSE(first.HasSave());
    // With no record the service answers an empty name and -1; 0 wouldn't do, since it is passed
    // as a level below.
    EXPECT_EQ(first.GetLastPlayedLevel(), (std::pair<std::string, int32_t>{"", -1}));
    EXPECT_FALSE(fixture.serializer->HasSaved("Walkthrough")) << "nothing is written before a level is played";

    first.SetLastPlayedLevel("Snow", 4);
    WalkthroughService restarted;
    restarted.Construct(fixture.serializer);
    EXPECT_TRUE(restarted.HasSave());
    EXPECT_EQ(restarted.GetLastPlayedLevel(), (std::pair<std::string, int32_t>{"Snow", 4}));
    EXPECT_EQ(fixture.serializer->Load<WalkthroughServiceData>("Walkthrough"), (WalkthroughServiceData{"Snow", 4}));

    fixture.RefuseSaves("Walkthrough");
    // Memory and record must still agree after the throw, so the service goes on answering Snow 4.
    EXPECT_THROW(restarted.SetLastPlayedLevel("Jungle", 0), engine::GameError);
    EXPECT_EQ(restarted.GetLastPlayedLevel(), (std::pair<std::string, int32_t>{"Snow", 4}))
        << "a failed save changes nothing";
}

}  // namespace
}  // namespace clamber::testing
