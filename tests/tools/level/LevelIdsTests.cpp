/*
 * Runs the level tool's ids command on a scratch copy of a level, then reads the file back from
 * disk to see what was written. The copy is made anew for each test, so the fixture itself is
 * never rewritten. The tests cover handing out new ids, running the command again on its own
 * result, and a level whose missing ids have no place in the file, which must stay unchanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LevelToolRun.h"

namespace clamber::test {
namespace {

using ordered_json = nlohmann::ordered_json;

// Parses the file again on each call, so it sees what is on disk now; at() throws when the pointer
// leads nowhere, which fails the test.
ordered_json At(const std::string& file, const std::string& pointer) {
    return ordered_json::parse(ReadText(file)).at(ordered_json::json_pointer(pointer));
}

// ordered_json compares the order of keys too, so a written component must have them in this
// order.
ordered_json GivenId(int id) {
    return {{"type", "LevelObjectId"}, {"_id", id}, {"_obtainedId", true}};
}

// ids/level.json: the level's manager has handed out up to 3, coin_a holds 7; the checkpoint has no LevelObjectId,
// coin_b (a placement) none either, coin_c (a placement) and coin_d (its own entry) have one without an id.
class LevelIdsTest : public ::testing::Test {
protected:
    // Declared before level, whose initialiser uses it: members are initialised in the order of
    // their declaration.
    std::filesystem::path scratch = ScratchFolder();
    std::string level = CopyToScratch("ids/level.json", scratch);
};

TEST_F(LevelIdsTest, NewIdsFollowTheHighestOneInSceneOrderAndAreWrittenWhereEachObjectIsPlaced) {
    ToolRun run = RunTool({"ids", level});
    EXPECT_EQ(run.code, 0) << run.out;
    // Counting goes on from 7, the highest id in the level, and not from the manager's 3, so the
    // four objects get 8, 9, 10 and 11.
    EXPECT_EQ(run.Lines(), (std::vector<std::string>{
                               level + ": level/checkpoint: LevelObjectId: added with id 8",
                               level + ": level/coin_b: LevelObjectId: added with id 9",
                               level + ": level/coin_c: LevelObjectId._id: 10",
                               level + ": level/coin_d: LevelObjectId._id: 11",
                               level + ": 4 ids given, the highest 11",
                           }));
    EXPECT_EQ(At(level, "/objects/0/children/2/components/2"), GivenId(8)) << "added to the checkpoint's own entry";
    EXPECT_EQ(At(level, "/objects/0/children/3/components/0"), GivenId(7)) << "an id given before stays";
    // The whole list is compared: the placement gets the id component alone, without a copy of the
    // template's other components.
    EXPECT_EQ(At(level, "/objects/0/children/4/components"), ordered_json::array({GivenId(9)}))
        << "a copy's id goes into its placement";
    EXPECT_EQ(At(level, "/objects/0/children/5/components/0"), GivenId(10));
    EXPECT_EQ(At(level, "/objects/0/children/6/components/2"), GivenId(11));
    EXPECT_EQ(At(level, "/objects/0/components/1/_lastId"), 11) << "the manager remembers what it handed out";
    EXPECT_NE(ReadText(level).find("\"components\": [{\"type\": \"LevelObjectId\", \"_id\": 10, \"_obtainedId\": "
                                   "true}]},"),
              std::string::npos)
        << "written in the file's own layout:\n"
        << ReadText(level);
}

TEST_F(LevelIdsTest, ASecondRunChangesNothingAndTheLevelThenPassesTheCheck) {
    ASSERT_EQ(RunTool({"ids", level}).code, 0);
    const std::string once = ReadText(level);
    ToolRun again = RunTool({"ids", level});
    EXPECT_EQ(again.code, 0);
    EXPECT_EQ(again.Lines(), (std::vector<std::string>{level + ": every id is in place, nothing changed"}));
    EXPECT_EQ(ReadText(level), once);
    // The check reports missing, unset and shared ids, so its "ok" confirms the ids from the other
    // command's side.
    ToolRun check = RunTool({"check", level});
    EXPECT_EQ(check.Lines(), (std::vector<std::string>{level + ": ok"})) << check.out;
}

TEST_F(LevelIdsTest, IdsThisFileCantHoldAreReportedAndTheFileIsLeftAsItWas) {
    // A pair of coins placed as one template, and a coin whose template carries a LevelObjectId of its own.
    const std::string unwritable = CopyToScratch("ids/unwritable.json", scratch);
    const std::string before = ReadText(unwritable);
    ToolRun run = RunTool({"ids", unwritable});
    EXPECT_EQ(run.code, 1);
    std::vector<std::string> lines = run.Lines();
    ASSERT_EQ(lines.size(), 4u) << run.out;
    // Searching the whole output leaves the order of the reports open.
    for (const char* coin : {"level/pair/left", "level/pair/right"}) {
        EXPECT_NE(run.out.find(unwritable + ": " + coin +
                               ": CollectibleCoin: needs a LevelObjectId, which this file can't give it: it is part "
                               "of template templates/coin_pair"),
                  std::string::npos)
            << run.out;
    }
    EXPECT_NE(
        run.out.find(unwritable + ": level/coin: LevelObjectId: its id can't be written here: it comes from template "
                                  "templates/coin_with_id, which every copy shares"),
        std::string::npos)
        << run.out;
    EXPECT_EQ(ReadText(unwritable), before);
}

}  // namespace
}  // namespace clamber::test
