#include <gtest/gtest.h>

#include <sstream>

#include "RecordJson.h"
#include "ReferenceProgram.h"
#include "SaveFixtures.h"
#include "SaveTool.h"
#include "engine/core/GameError.h"
#include "meta/BinarySerializer.h"
#include "meta/SaveFileTable.h"

namespace clamber::testing {
namespace {

struct ToolRun {
    int code;
    std::string out;
    std::string err;
};

ToolRun RunTool(std::vector<std::string> args) {
    std::ostringstream out;
    std::ostringstream err;
    int code = RunSaveTool(args, out, err);
    return {code, out.str(), err.str()};
}

class SaveToolFixture : public ::testing::TestWithParam<SaveFixture> {};

TEST_P(SaveToolFixture, DecodedJsonEncodesToTheSameRecord) {
    const SaveFixture& fixture = GetParam();
    TemporaryFolder folder;
    ToolRun decoded = RunTool({"decode", fixture.key, fixture.stream.string()});
    ASSERT_EQ(decoded.code, 0) << decoded.err;
    WriteFileBytes(folder.path() / "record.json", decoded.out);
    ToolRun encoded =
        RunTool({"encode", fixture.key, (folder.path() / "record.json").string(), (folder.path() / "out").string()});
    ASSERT_EQ(encoded.code, 0) << encoded.err;
    ToolRun again = RunTool({"decode", fixture.key, (folder.path() / "out").string()});
    EXPECT_EQ(again.out, decoded.out);
    if (IsAsTheGameWritesIt(fixture)) {
        EXPECT_TRUE(ReadFileBytes(folder.path() / "out") == ReadFileBytes(fixture.stream));
    }
}

std::vector<SaveFixture> SaveFileFixtures() {
    std::vector<SaveFixture> fixtures = AllFixtures();
    std::erase_if(fixtures, [](const SaveFixture& f) { return f.key.starts_with("Surrogate"); });
    return fixtures;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SaveToolFixture, ::testing::ValuesIn(SaveFileFixtures()),
                         [](const auto& info) { return TestNameOf(info.param); });

TEST(SaveTool, DecodedJsonShowsEnumsAsNumbersAndDatesAsTextAndTicks) {
    std::string folder = std::string(CLAMBER_SOURCE_DIR) + "/tests/fixtures/nrbf/";
    ToolRun money = RunTool({"decode", "Currencies", folder + "Currencies.default.nrbf"});
    EXPECT_EQ(nlohmann::ordered_json::parse(money.out),
              nlohmann::ordered_json::parse(R"({"Currencies": [{"CurrencyType": 0, "Amount": 0},
                                                                {"CurrencyType": 1, "Amount": 0}]})"));
    ToolRun reward = RunTool({"decode", "DailyRewards", folder + "DailyRewards.local.nrbf"});
    EXPECT_EQ(nlohmann::ordered_json::parse(reward.out),
              nlohmann::ordered_json::parse(R"({"UpdateTime": {"iso": "2024-02-29T23:59:00.1234567",
                                                "ticks": 638448479401234567, "kind": "Local"}})"));
}

TEST(SaveTool, JsonThatDoesNotFitTheRecordIsRefusedNamingTheField) {
    struct Case {
        const char* key;
        const char* json;
        const char* message;
    } cases[] = {
        {"Walkthrough", R"({"Roadmap": "Snow", "Levle": 3})", "Levle: no such field in WalkthroughService+Data"},
        {"Walkthrough", R"({"Level": "3"})", "Level: expected a whole number"},
        {"Walkthrough", R"({"Level": 2147483648})", "Level: out of the 32-bit range"},
        {"Currencies", R"({"Currencies": [{"Amount": 1.5}]})", "Currencies[0].Amount: expected a whole number"},
        {"BoughtItems", R"({"Items": ["a", null]})", "Items[1]: expected a string"},
        {"DailyRewards", R"({"UpdateTime": {"iso": "2023-02-29T00:00:00"}})", "UpdateTime.iso: not a date"},
        {"DailyRewards", R"({"UpdateTime": {"ticks": -1}})", "UpdateTime.ticks: outside the calendar"},
        {"DailyRewards", R"({"UpdateTime": {}})", "a date needs \"ticks\" or \"iso\""},
    };
    for (const Case& c : cases) {
        VisitRecordTypeOfKey(c.key, [&]<class T>(std::type_identity<T>) {
            T record{};
            try {
                RecordFromJson(nlohmann::ordered_json::parse(c.json), engine::nrbf::DescriptorOf<T>(), &record,
                               BinarySerializer::GetSurrogateSelector());
                ADD_FAILURE() << c.json << ": accepted";
            } catch (const engine::GameError& error) {
                EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
            }
        });
    }
}

TEST(SaveTool, DatesMayBeGivenAsText) {
    DailyRewardServiceSaveData record;
    RecordFromJson(nlohmann::ordered_json::parse(R"({"UpdateTime": {"iso": "2024-02-29T23:59:00.1234567"}})"),
                   engine::nrbf::DescriptorOf<DailyRewardServiceSaveData>(), &record,
                   BinarySerializer::GetSurrogateSelector());
    EXPECT_EQ(record.UpdateTime, (engine::DateTime{638448479401234567, engine::DateTimeKind::Local}));
}

TEST(SaveTool, CheckReportsEveryFileOfAFolder) {
    TemporaryFolder data;
    BinarySerializer serializer(data.path());
    serializer.Save(YoungModeServiceData{12}, "YoungMode");
    serializer.Save(LevelMetaData{1, 2}, "Meta_Snow_2");
    WriteFileBytes(serializer.GetFilePath("Skin"), "junk");
    WriteFileBytes(serializer.GetDirectoryPath() / "Roadmaps.tmp", "half");
    std::vector<FileCheck> checks = CheckGameDataFolder(serializer.GetDirectoryPath());
    ASSERT_EQ(checks.size(), 4u);
    EXPECT_EQ(checks[0].name, "Meta_Snow_2");
    EXPECT_EQ(checks[0].status, FileCheck::Status::Ok);
    EXPECT_EQ(checks[0].detail, "LevelMetaData");
    EXPECT_EQ(checks[1].name, "Roadmaps.tmp");
    EXPECT_EQ(checks[1].status, FileCheck::Status::Skipped);
    EXPECT_EQ(checks[2].name, "Skin");
    EXPECT_EQ(checks[2].status, FileCheck::Status::Damaged);
    EXPECT_NE(checks[2].detail.find("not a serialized stream"), std::string::npos) << checks[2].detail;
    EXPECT_EQ(checks[3].status, FileCheck::Status::Ok);

    ToolRun run = RunTool({"check", serializer.GetDirectoryPath().string()});
    EXPECT_EQ(run.code, 1) << "a damaged file fails the check";
    EXPECT_NE(run.out.find("4 files: 2 ok, 1 damaged"), std::string::npos) << run.out;
    EXPECT_EQ(RunTool({"check"}).code, 2);
    EXPECT_EQ(RunTool({"check", (data.path() / "missing").string()}).code, 1);
}

}  // namespace
}  // namespace clamber::testing
