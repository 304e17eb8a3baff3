/*
 * Tests the save tool mostly as a user meets it: arguments go in, and the exit code, the output
 * text and the files left behind are checked. Fixtures are decoded to JSON, encoded again and
 * compared; other tests feed in JSON that doesn't fit, damaged files and writes that fail. A few
 * call RecordFromJson or CheckGameDataFolder directly, to look at a result before it becomes text.
 * Files are written to a temporary folder made by each test, so no test depends on what another
 * left.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <sstream>

#include "RecordJson.h"
#include "ReferenceProgram.h"
#include "SaveFixtures.h"
#include "SaveTool.h"
#include "engine/core/GameError.h"
#include "meta/AchievementsProgressFormat.h"
#include "meta/BinarySerializer.h"
#include "meta/SaveFileTable.h"

namespace clamber::testing {
namespace {

namespace fs = std::filesystem;

// What one run of the tool gave: its exit code, and its two output streams kept apart, so that a
// test can tell a result from an error message.
struct ToolRun {
    int code;
    std::string out;
    std::string err;
};

// Calls the tool's entry point inside this process with string streams, so limits set on the
// process, as FileSizeLimit does, apply to the tool too.
ToolRun RunTool(std::vector<std::string> args) {
    std::ostringstream out;
    std::ostringstream err;
    int code = RunSaveTool(args, out, err);
    return {code, out.str(), err.str()};
}

class SaveToolFixture : public ::testing::TestWithParam<SaveFixture> {};

// Goes from stream to JSON, back to a stream and to JSON again. Comparing the two JSON texts works
// for every fixture, while the bytes are compared only where the fixture holds the form our writer
// produces: a "grown" list, for one, loses its spare capacity on the way.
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

// The surrogate samples are types of the tests and not save files, so VisitFixtureType in the
// fixture tests handles them by name; they are left out here.
std::vector<SaveFixture> SaveFileFixtures() {
    std::vector<SaveFixture> fixtures = AllFixtures();
    std::erase_if(fixtures, [](const SaveFixture& f) { return f.key.starts_with("Surrogate"); });
    return fixtures;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SaveToolFixture, ::testing::ValuesIn(SaveFileFixtures()),
                         [](const auto& info) { return TestNameOf(info.param); });

// Parsed JSON is compared instead of text, so spacing doesn't matter, but ordered_json still makes
// the order of the fields count.
TEST(SaveTool, DecodedJsonShowsEnumsAsNumbersAndDatesAsTextAndTicks) {
    std::string folder = std::string(CLAMBER_SOURCE_DIR) + "/tests/fixtures/nrbf/";
    ToolRun money = RunTool({"decode", "Currencies", folder + "Currencies.default.nrbf"});
    EXPECT_EQ(nlohmann::ordered_json::parse(money.out),
              nlohmann::ordered_json::parse(R"({"Currencies": [{"CurrencyType": 0, "Amount": 0},
                                                                {"CurrencyType": 1, "Amount": 0}]})"));
    // A tick is 100 nanoseconds, so the seven decimals of the seconds, 1234567, are also the last
    // seven digits of the tick count.
    ToolRun reward = RunTool({"decode", "DailyRewards", folder + "DailyRewards.local.nrbf"});
    EXPECT_EQ(nlohmann::ordered_json::parse(reward.out),
              nlohmann::ordered_json::parse(R"({"UpdateTime": {"iso": "2024-02-29T23:59:00.1234567",
                                                "ticks": 638448479401234567, "kind": "Local"}})"));
}

// Each case breaks one rule, and the message must carry the path to the field, down to the list
// index as in Currencies[0].Amount. The limits are tried just outside: 2147483648 is one more than
// an int32 holds, -1 is one tick before the calendar starts, and 2023 has no 29 February.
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
        // The key picks the record type at run time, and the lambda is then compiled for each type
        // it may be called with.
        VisitRecordTypeOfKey(c.key, [&]<class T>(std::type_identity<T>) {
            T record{};
            try {
                RecordFromJson(nlohmann::ordered_json::parse(c.json), engine::nrbf::DescriptorOf<T>(), &record,
                               BinarySerializer::GetSurrogateSelector());
                // Reached only if nothing was thrown. ADD_FAILURE doesn't throw, so the catch
                // below can't swallow it.
                ADD_FAILURE() << c.json << ": accepted";
            } catch (const engine::GameError& error) {
                // Looks for the message as a part of the whole, so the error may say more around
                // it.
                EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
            }
        });
    }
}

// Achievement progress is kept in the compact layout, not as a stream; the tool reads and writes it all the same.
TEST(SaveTool, AchievementProgressDecodesAndEncodesInItsCompactLayout) {
    TemporaryFolder folder;
    // The second entry has no Id and a negative Progress, so both null and the sign must survive
    // the trip through JSON.
    AchievementsProgressData progress{std::vector<AchievementData>{{"wins", 3}, {std::nullopt, -1}}};
    const std::string bytes = EncodeAchievementsProgressData(&progress);
    WriteFileBytes(folder.path() / "AchievementsProgress", bytes);
    ToolRun decoded = RunTool({"decode", "AchievementsProgress", (folder.path() / "AchievementsProgress").string()});
    ASSERT_EQ(decoded.code, 0) << decoded.err;
    EXPECT_EQ(nlohmann::ordered_json::parse(decoded.out),
              nlohmann::ordered_json::parse(R"({"Achievements": [{"Id": "wins", "Progress": 3},
                                                                  {"Id": null, "Progress": -1}]})"));
    WriteFileBytes(folder.path() / "record.json", decoded.out);
    ToolRun encoded = RunTool(
        {"encode", "AchievementsProgress", (folder.path() / "record.json").string(), (folder.path() / "out").string()});
    ASSERT_EQ(encoded.code, 0) << encoded.err;
    EXPECT_TRUE(ReadFileBytes(folder.path() / "out") == bytes) << "written as the game writes it";

    // These go through the whole tool and not RecordFromJson, so a refusal shows as exit code 1
    // with the message on the error stream.
    const std::pair<const char*, const char*> refused[] = {
        {R"({"Achievments": []})", "Achievments: no such field in the record"},
        {R"({"Achievements": [{"Id": 3}]})", "Achievements[0].Id: expected a string or null"},
        {R"({"Achievements": [{"Id": "a", "Progress": 2147483648}]})",
         "Achievements[0].Progress: out of the 32-bit range"},
        {R"({"Achievements": {}})", "Achievements: expected a list or null"},
    };
    for (const auto& [json, message] : refused) {
        WriteFileBytes(folder.path() / "record.json", json);
        ToolRun run = RunTool({"encode", "AchievementsProgress", (folder.path() / "record.json").string(),
                               (folder.path() / "out").string()});
        EXPECT_EQ(run.code, 1) << json;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    }
}

// The text alone must yield the exact ticks, down to the last of the seven decimals. No kind is
// given, and the date comes out as Local.
TEST(SaveTool, DatesMayBeGivenAsText) {
    DailyRewardServiceSaveData record;
    RecordFromJson(nlohmann::ordered_json::parse(R"({"UpdateTime": {"iso": "2024-02-29T23:59:00.1234567"}})"),
                   engine::nrbf::DescriptorOf<DailyRewardServiceSaveData>(), &record,
                   BinarySerializer::GetSurrogateSelector());
    EXPECT_EQ(record.UpdateTime, (engine::DateTime{638448479401234567, engine::DateTimeKind::Local}));
}

// Lowers the largest file this process may write, so that a write fails part way as on a full disk.
class FileSizeLimit {
public:
    // Saves the limit and the signal handler before changing either. The limit holds for the whole
    // process, so nothing else should write files while this object lives.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &_saved);
        // Past the limit a write fails with EFBIG instead of the process being killed.
        _savedSignal = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. The hard limit stays, as a process without privileges
        // could not raise it again and the destructor could not restore the old state.
        rlimit lowered = _saved;
        lowered.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &_saved);
        // Put back after the limit: in the other order, a write in between could still pass the
        // low limit and kill the process.
        std::signal(SIGXFSZ, _savedSignal);
    }
    // A copy would restore the settings a second time, perhaps while another limit is in force.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit _saved{};
    void (*_savedSignal)(int) = nullptr;
};

// Encodes over an existing save twice, first with a write that fails and then with one that
// succeeds. The tool writes to a ".tmp" file beside the output, so after the failure the old bytes
// must still be there and the ".tmp" file gone.
TEST(SaveTool, EncodeReplacesItsOutputWholeOrNotAtAll) {
    TemporaryFolder folder;
    fs::path out = folder.path() / "YoungMode";
    std::string old = engine::NrbfEncode(YoungModeServiceData{30}, {BinarySerializer::kRecordLibrary});
    WriteFileBytes(out, old);
    WriteFileBytes(folder.path() / "record.json", R"({"Age": 12})");
    std::vector<std::string> encode = {"encode", "YoungMode", (folder.path() / "record.json").string(), out.string()};
    ToolRun failed;
    {
        // The new stream is longer than 16 bytes, so its write starts and then fails. The inner
        // block ends the limit before the checks and the second run, which needs to write the file
        // in full.
        FileSizeLimit limit(16);
        failed = RunTool(encode);
    }
    EXPECT_EQ(failed.code, 1);
    // "File too large" is the system's text for EFBIG, which shows that the write failed for the
    // reason intended and not for another.
    EXPECT_NE(failed.err.find("Can't write " + out.string() + ".tmp: File too large"), std::string::npos) << failed.err;
    EXPECT_TRUE(ReadFileBytes(out) == old) << "a write that fails part way leaves the old file whole";
    EXPECT_FALSE(fs::exists(out.string() + ".tmp"));

    ToolRun done = RunTool(encode);
    ASSERT_EQ(done.code, 0) << done.err;
    EXPECT_EQ(engine::NrbfDecode<YoungModeServiceData>(engine::AsBytes(ReadFileBytes(out))).Age, 12);
}

// Fills one folder with good, damaged, unreadable and unrelated entries, and checks the verdict on
// each, then the tool's summary and its exit codes.
TEST(SaveTool, CheckReportsEveryFileOfAFolder) {
    TemporaryFolder data;
    BinarySerializer serializer(data.path());
    // The serializer picks its own directory for the saves, so the files written by hand below
    // must go there too.
    fs::path folder = serializer.GetDirectoryPath();
    serializer.Save(YoungModeServiceData{12}, "YoungMode");
    serializer.Save(LevelMetaData{1, 2}, "Meta_Snow_2");
    AchievementsProgressData achievements{std::vector<AchievementData>{{"wins", 3}}};
    serializer.SaveBytes("AchievementsProgress", EncodeAchievementsProgressData(&achievements));
    WriteFileBytes(folder / "Skin", "junk");
    WriteFileBytes(folder / "Skin.corrupt.1", "older junk");
    WriteFileBytes(folder / "Roadmaps.tmp", "half");
    WriteFileBytes(folder / ".DS_Store", "\0\0\0\1Bud1");
    WriteFileBytes(folder / "Thumbs.db", "thumbs");
    WriteFileBytes(folder / "BoughtItems",
                   ReadFileBytes(fs::path(CLAMBER_SOURCE_DIR) / "tests/fixtures/nrbf/BoughtItems.nulls.nrbf"));
    // Sorted before the files after it: the check goes on past what it can't read.
    fs::create_symlink(folder / "YoungMode", folder / "Currencies");
    fs::create_directories(folder / "backup");

    // In the order the check returns them, by the bytes of the name: "." comes before capitals and
    // capitals before small letters, which puts "backup" last. Currencies links to a good save and
    // must still be unreadable, as links aren't followed.
    struct Expected {
        const char* name;
        FileCheck::EStatus status;
        const char* detail;
    } expected[] = {
        {".DS_Store", FileCheck::EStatus::NotASave, "a hidden file"},
        {"AchievementsProgress", FileCheck::EStatus::Ok, "AchievementsProgressData"},
        {"BoughtItems", FileCheck::EStatus::Ok, "ContentUnlockManager+Data"},
        {"Currencies", FileCheck::EStatus::Unreadable, "it is a symbolic link, which is never followed"},
        {"Meta_Snow_2", FileCheck::EStatus::Ok, "LevelMetaData"},
        {"Roadmaps.tmp", FileCheck::EStatus::NotASave, "an unfinished save"},
        {"Skin", FileCheck::EStatus::Damaged, "not a serialized stream"},
        {"Skin.corrupt.1", FileCheck::EStatus::NotASave, "a damaged save kept aside"},
        {"Thumbs.db", FileCheck::EStatus::NotASave, "a file of the operating system"},
        {"YoungMode", FileCheck::EStatus::Ok, "YoungModeService+Data"},
        {"backup", FileCheck::EStatus::NotASave, "a folder"},
    };
    std::vector<FileCheck> checks = CheckGameDataFolder(folder);
    // The loop indexes both arrays together, so a different count has to stop the test here.
    ASSERT_EQ(checks.size(), std::size(expected));
    for (size_t i = 0; i < checks.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(checks[i].name, expected[i].name);
        EXPECT_EQ(checks[i].status, expected[i].status);
        EXPECT_NE(checks[i].detail.find(expected[i].detail), std::string::npos) << checks[i].detail;
    }
    // Index 2 is BoughtItems. Its status stays Ok, since what the reader can repair is listed but
    // doesn't count as damage.
    EXPECT_EQ(checks[2].repairs.size(), 2u) << "the null elements the game's reader drops are listed";

    ToolRun run = RunTool({"check", folder.string()});
    EXPECT_EQ(run.code, 1) << "a damaged or unreadable file fails the check";
    // The 4 ok are AchievementsProgress, BoughtItems, Meta_Snow_2 and YoungMode; Skin is damaged
    // and Currencies unreadable. The 5 others include the folder "backup", which counts among the
    // files.
    EXPECT_NE(run.out.find("11 files: 4 ok, 1 damaged, 1 unreadable, 5 not saves"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("unreadable  Currencies: Can't read " + (folder / "Currencies").string() +
                           ": it is a symbolic link"),
              std::string::npos)
        << run.out;

    // These two are the only entries that fail the check, so without them the same folder must
    // pass.
    fs::remove(folder / "Skin");
    fs::remove(folder / "Currencies");
    EXPECT_EQ(RunTool({"check", folder.string()}).code, 0) << "files that are not saves don't fail the check";
    // Wrong usage, here a missing folder argument, gives 2, apart from the 1 of a check that ran
    // and failed.
    EXPECT_EQ(RunTool({"check"}).code, 2);
    ToolRun missing = RunTool({"check", (data.path() / "missing").string()});
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("is not a folder"), std::string::npos) << missing.err;
}

TEST(SaveTool, EveryFailureToReadOrWriteNamesItsReason) {
    TemporaryFolder folder;
    WriteFileBytes(folder.path() / "record.json", R"({"Age": 12})");
    // A folder stands where the tool would put its temporary file for "taken", so the tool can't
    // clear the way for its write.
    fs::create_directories(folder.path() / "taken.tmp");
    struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"decode", "Skin", (folder.path() / "none").string()},
         "Can't read " + (folder.path() / "none").string() + ": No such file or directory"},
        {{"decode", "Skin", folder.path().string()}, "Can't read " + folder.path().string() + ": it is a folder"},
        {{"encode", "YoungMode", (folder.path() / "none.json").string(), (folder.path() / "out").string()},
         "Can't read " + (folder.path() / "none.json").string() + ": No such file or directory"},
        {{"encode", "YoungMode", (folder.path() / "record.json").string(), (folder.path() / "no/out").string()},
         "Can't create " + (folder.path() / "no/out.tmp").string() + ": No such file or directory"},
        {{"encode", "YoungMode", (folder.path() / "record.json").string(), (folder.path() / "taken").string()},
         "Can't remove the stale " + (folder.path() / "taken.tmp").string() + ": Is a directory"},
    };
    // The messages name the file that failed, which for output is the ".tmp" file and not the path
    // the user gave.
    for (const Case& c : cases) {
        ToolRun run = RunTool(c.args);
        EXPECT_EQ(run.code, 1) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace clamber::testing
