/*
 * Runs the level tool's check command on fixture files and compares its exit code and report
 * lines. A table pairs each broken fixture with the single problem expected; the parameterised
 * test builds the path from the fixture's name and expects that problem, a count line and code 1.
 * Two more tests pass several files in one run: a level with the segment its portal leads to, and
 * a mix of broken, unreadable and good files.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelToolRun.h"

namespace clamber::test {
namespace {

// One broken fixture per rule: the check must name that fault, and only that one.
struct BrokenLevel {
    // Names the file under broken/ and also the test case, so it must be unique and hold only
    // letters, digits and underscores: googletest refuses other characters in parameter names.
    const char* fixture;
    const char* problem;  // the report line after "FILE: "
    friend void PrintTo(const BrokenLevel& c, std::ostream* out) { *out << c.fixture; }
};

// Each text is matched whole, with the numbers as the tool prints them, so a change of wording or
// rounding in the report needs the same change here.
const BrokenLevel kBrokenLevels[] = {
    {"does_not_load", "level/finish: LevelFinish._colider: unknown field"},
    {"spline_with_one_point", "level/hill: Spline2dController._points: a spline needs at least 2 points, found 1"},
    {"not_a_level", "not a level: no object carries a MainGameMode"},
    {"no_player", "level: MainGameMode: no Player in the level"},
    {"two_players", "level/player2: Player: a second player (the first is level/player)"},
    {"two_finishes", "level/finish2: LevelFinish: a second finish (the first is level/finish)"},
    {"no_finish", "level: MainGameMode: no LevelFinish, and no Portal leads on to another segment"},
    {"unknown_tutorial",
     "level/sign: TutorialCollider._tutorialId: \"ledge\" is no tutorial of the game (its tags: run, jump)"},
    {"checkpoint_without_id",
     "level/checkpoint: CheckPoint: has no LevelObjectId, so a checkpoint record can't name it (clamber-level ids "
     "adds one)"},
    {"id_not_given", "level/coin: LevelObjectId: has no id yet (clamber-level ids gives it one)"},
    {"shared_ids", "level/coin2: LevelObjectId._id: 3 is also the id of level/coin1"},
    {"portal_without_segment",
     "level/portal: Portal._targetLevelSegment: no segment 2 of level 7 in the catalogue (a scene labelled "
     "Jungle and LevelSegment whose address has the numbers 7 and 2)"},
    {"portal_without_roadmap",
     "level/portal: Portal._targetLevelSegment: the level carries no roadmap's name (Jungle, Snow, MoneyLevel, "
     "or one of its own) beside \"Level\" as a label, so the game finds none of its segments"},
    {"portal_without_receiver",
     "level/portal: Portal._targetPortalId: segment 2 (levels/broken/no_receiver_8_2) has no PortalReceiver with "
     "_portalId 5"},
    {"portal_outside_catalogue",
     "level/portal: Portal._targetLevelSegment: the file isn't in the catalogue, so its segment 2 can't be looked up"},
    {"short_edge",
     "level/wall: EdgeCollider2D: edge 1 at (12.00, 3.00) is 0.0010 long, too short for the physics (at least "
     "0.005)"},
    {"crossing_edges", "level/net: EdgeCollider2D: edges 0 and 2 cross at (2.00, 4.00)"},
    {"spline_crossing_itself",
     "level/loop: EdgeCollider2D (made from its spline): edges 2 and 57 cross at (0.00, 3.82)"},
    {"sharp_corner",
     "level/floor: EdgeCollider2D: concave corner at (10.00, 0.00) turns 90° in one joint; the body rides 0.5 off "
     "the surface, round it to about 0.7"},
};

class BrokenLevelTest : public ::testing::TestWithParam<BrokenLevel> {};

TEST_P(BrokenLevelTest, IsReportedWithItsFileAndObjectAndFailsTheCheck) {
    const std::string file = Fixture("broken/" + std::string(GetParam().fixture) + ".json");
    ToolRun run = RunTool({"check", file});
    EXPECT_EQ(run.code, 1);
    // Comparing the whole list also shows that no other rule fires: a second problem would add a
    // line and change the count. For no_player the lines are "FILE: level: MainGameMode: no Player
    // in the level" and "FILE: 1 problem".
    EXPECT_EQ(run.Lines(), (std::vector<std::string>{file + ": " + GetParam().problem, file + ": 1 problem"}));
}

INSTANTIATE_TEST_SUITE_P(EveryRule, BrokenLevelTest, ::testing::ValuesIn(kBrokenLevels),
                         [](const auto& info) { return std::string(info.param.fixture); });

TEST(LevelCheckTest, AGoodLevelAndItsSegmentPass) {
    // The level's portal leads to receiver 1 of segment 2, whose portal leads back to receiver 0 of the level.
    const std::string level = Fixture("good/level_1.json");
    const std::string segment = Fixture("good/level_1_2.json");
    ToolRun run = RunTool({"check", level, segment});
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_EQ(run.Lines(), (std::vector<std::string>{level + ": ok", segment + ": ok"}));
}

TEST(LevelCheckTest, EveryFileIsCheckedAndOneBrokenFileFailsTheRun) {
    const std::string good = Fixture("good/level_1.json");
    const std::string broken = Fixture("broken/no_player.json");
    const std::string missing = Fixture("broken/not_there.json");
    // The good file comes last, so its "ok" shows that the run goes on past a broken and a missing
    // one.
    ToolRun run = RunTool({"check", broken, missing, good});
    EXPECT_EQ(run.code, 1);
    std::vector<std::string> lines = run.Lines();
    ASSERT_EQ(lines.size(), 5u) << run.out;
    EXPECT_EQ(lines[1], broken + ": 1 problem");
    EXPECT_TRUE(lines[2].starts_with(missing + ": ")) << "a file that can't be read is named: " << lines[2];
    EXPECT_EQ(lines[4], good + ": ok");
}

}  // namespace
}  // namespace clamber::test
