/*
 * Tests how BinarySerializer keeps records on disk, one file per key in a GameData folder below a
 * temporary root. A test either goes through Save or plants bytes, folders or links under a key's
 * name. It then reads the key back with Load or TryLoad and checks the record, the load result,
 * the names left in the folder and the logged lines. Files that can't be decoded are moved aside
 * during the load, while files that can't be opened stay until the next save. A LogCapture has to
 * exist before the call whose lines it should hold.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>

#include "RecordDump.h"
#include "ReferenceProgram.h"
#include "SurrogateSample.h"
#include "engine/core/GameError.h"
#include "engine/core/Log.h"
#include "meta/BinarySerializer.h"
#include "meta/SaveFileTable.h"

namespace clamber::testing {
namespace {

namespace fs = std::filesystem;

class BinarySerializerTest : public ::testing::Test {
protected:
    // Declared first because the initialisers of both members below call data.path(), and members
    // are initialised in the order of their declaration.
    TemporaryFolder data;
    BinarySerializer serializer{data.path()};
    fs::path folder = data.path() / "GameData";

    // Sorted by text, since directory_iterator promises no order. It throws when the folder
    // doesn't exist, so a test calls it only after something has created GameData.
    std::vector<std::string> FilesInFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(BinarySerializerTest, PathsAreTheKeyUnderGameData) {
    EXPECT_EQ(serializer.GetDirectoryPath(), folder);
    EXPECT_EQ(serializer.GetFilePath("Meta_Jungle_4"), folder / "Meta_Jungle_4");
}

TEST_F(BinarySerializerTest, LoadingAMissingKeyGivesTheDefaultAndTouchesNothing) {
    WalkthroughServiceData read = serializer.Load<WalkthroughServiceData>("Walkthrough");
    EXPECT_EQ(read, WalkthroughServiceData{});
    // Checked as a number too, because comparing with a default-constructed record would pass
    // whatever the default was.
    EXPECT_EQ(read.Level, -1);
    EXPECT_FALSE(serializer.HasSaved("Walkthrough"));
    EXPECT_FALSE(fs::exists(folder)) << "a load must not create the folder";
    // Deleting a key that has no file, in a folder that doesn't exist either, must return quietly;
    // an exception here would fail the test.
    serializer.DeleteDataFile("Walkthrough");
}

TEST_F(BinarySerializerTest, SavingCreatesTheFolderAndReplacesTheWholeFile) {
    // The first record is the longer one on purpose: if the second save overwrote the file in
    // place without cutting it, the tail of the four names would remain behind the single one.
    ContentUnlockManagerData many{{"skin_fox", "skin_owl", "skin_cat", "skin_dog"}};
    serializer.Save(many, "BoughtItems");
    EXPECT_TRUE(serializer.HasSaved("BoughtItems"));
    ContentUnlockManagerData few{{"skin_owl"}};
    serializer.Save(few, "BoughtItems");
    EXPECT_EQ(serializer.Load<ContentUnlockManagerData>("BoughtItems"), few);
    // Comparing bytes, not just records, shows that the file is the encoded stream and nothing
    // more. The encoder has to be given the same library name and surrogate selector as the
    // serializer uses, or the bytes would differ.
    EXPECT_EQ(ReadFileBytes(folder / "BoughtItems"),
              engine::NrbfEncode(few, {BinarySerializer::kRecordLibrary, &BinarySerializer::GetSurrogateSelector()}));
    EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"BoughtItems"}) << "no temporary file is left behind";
}

TEST_F(BinarySerializerTest, EveryRecordOfTheTableSurvivesASaveAndALoad) {
    PaymentServiceData wallet{{{ECurrencyType::Money, 0}, {ECurrencyType::Coins, 1250}}};
    // Covers a zero rating inside a filled list as well as a roadmap with no ratings at all; both
    // must come back as they were, not be dropped.
    LevelsStatusDataData ratings{{{"Jungle", {{StarsCount::Three, StarsCount::One, StarsCount::Zero}}}, {"Snow", {}}}};
    LevelSaveData level{{3, 1, 2}, {{5, true}, {4, false}}, 2, 17};
    DailyRewardServiceSaveData reward{engine::DateTime::FromCivil(2025, 3, 9, 8, 30, 0, engine::DateTimeKind::Local)};
    // Saves and reloads one record of any type. decay_t strips the const and the reference from
    // the deduced type, so that T names the plain record type which Load needs. The files of
    // earlier calls stay in the folder while later ones are written.
    auto check = [&](const auto& record, std::string_view key) {
        using T = std::decay_t<decltype(record)>;
        serializer.Save(record, key);
        EXPECT_EQ(serializer.Load<T>(key), record) << key;
    };
    check(wallet, "Currencies");
    check(ContentUnlockManagerData{{"b", "a"}}, "BoughtItems");
    // Four Cyrillic letters take eight bytes in UTF-8, so a string length counted in letters
    // instead of bytes would cut this name short.
    check(PlayerSkinServiceData{"Лиса"}, "Skin");
    check(ratings, "Roadmaps");
    check(WalkthroughServiceData{"Snow", 4}, "Walkthrough");
    check(MoneyLevelProgressServiceData{6}, "MoneyLevelProgress");
    check(WinterLevelNotifyServiceSaveData{true}, "WinterPopupNotify");
    check(LevelMetaData{2, 30}, "Meta_Snow_3");
    check(level, "Snow_3_2");
    check(reward, "DailyRewards");
    check(TutorialCompletionServiceData{true, false}, "TutorialCompletion");
    check(YoungModeServiceData{12}, "YoungMode");
}

TEST_F(BinarySerializerTest, KeysAreFileNamesSideBySide) {
    serializer.Save(LevelMetaData{2, 10}, "Meta_Jungle_4");
    serializer.Save(LevelSaveData{{1}, {}, 1, 5}, "Jungle_4_2");
    serializer.Save(LevelSaveData{{1, 2}, {}, 2, 9}, "Jungle_4_3");
    EXPECT_EQ(FilesInFolder(), (std::vector<std::string>{"Jungle_4_2", "Jungle_4_3", "Meta_Jungle_4"}));
    // The remaining keys share most of their text with this one, so a delete that matched by
    // prefix or by part of a name would take too much.
    serializer.DeleteDataFile("Jungle_4_2");
    EXPECT_EQ(FilesInFolder(), (std::vector<std::string>{"Jungle_4_3", "Meta_Jungle_4"}));
    EXPECT_EQ(serializer.Load<LevelMetaData>("Meta_Jungle_4"), (LevelMetaData{2, 10}));
}

TEST_F(BinarySerializerTest, KeysThatCouldLeaveTheFolderAreRefused) {
    // The first keys are empty, name a folder or contain a separator or a zero byte. The later
    // ones begin with a dot or carry the endings the serializer gives its own files: .tmp while
    // writing, .corrupt and .unreadable for copies kept aside. The key with the zero byte needs
    // its explicit length of 3, because a string built from the bare literal would stop at the
    // zero and be just "a".
    for (std::string key :
         {std::string(""), std::string("."), std::string(".."), std::string("../Skin"), std::string("a/b"),
          std::string("a\\b"), std::string("a\0b", 3), std::string(".DS_Store"), std::string("Skin.tmp"),
          std::string("Skin.corrupt"), std::string("Skin.corrupt.2"), std::string("Skin.unreadable.1")}) {
        EXPECT_THROW(serializer.GetFilePath(key), engine::GameError) << key;
        EXPECT_THROW(serializer.Save(YoungModeServiceData{1}, key), engine::GameError) << key;
        EXPECT_THROW(serializer.Load<YoungModeServiceData>(key), engine::GameError) << key;
        EXPECT_THROW(serializer.HasSaved(key), engine::GameError) << key;
    }
    // From inside GameData, "../Skin" leads to Skin directly below the root, so this is where a
    // file would turn up if that key had been accepted.
    EXPECT_FALSE(fs::exists(data.path() / "Skin"));
}

TEST_F(BinarySerializerTest, DamagedFilesAreKeptAsideAndLoadAsMissing) {
    // Each case gives the bytes to plant and a part of the log line they must cause. The truncated
    // save is the first 40 bytes of a valid stream, the other record is a complete valid stream of
    // the wrong type, and the oversized file is one byte over the limit.
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"garbage", "not a save file", "not a serialized stream"},
        {"a truncated save",
         engine::NrbfEncode(YoungModeServiceData{30}, {BinarySerializer::kRecordLibrary}).substr(0, 40), "truncated"},
        {"another record", engine::NrbfEncode(MoneyLevelProgressServiceData{3}, {BinarySerializer::kRecordLibrary}),
         "expected \"YoungModeService+Data\", found \"MoneyLevelProgressService+Data\""},
        {"an oversized file", std::string(BinarySerializer::kMaxFileSize + 1, '\0'), "more than any save holds"},
    };
    // Creates GameData, into which the loop plants its files.
    serializer.Save(YoungModeServiceData{1}, "YoungMode");
    int kept = 0;
    for (const Case& c : cases) {
        WriteFileBytes(folder / "YoungMode", c.bytes);
        // Made anew for each case, so that exactly one line is expected every time instead of a
        // growing number.
        engine::LogCapture log;
        BinarySerializer::LoadedRecord<YoungModeServiceData> loaded =
            serializer.TryLoad<YoungModeServiceData>("YoungMode");
        EXPECT_EQ(loaded.record, YoungModeServiceData{}) << c.what;
        EXPECT_EQ(loaded.result, BinarySerializer::ELoadResult::Damaged) << c.what;
        // The load has already moved the damaged file away, so the key counts as never saved.
        EXPECT_FALSE(serializer.HasSaved("YoungMode")) << c.what;
        ASSERT_EQ(log.lines().size(), 1u) << c.what;
        EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
        EXPECT_NE(log.lines()[0].text.find("YoungMode"), std::string::npos) << log.lines()[0].text;
        EXPECT_NE(log.lines()[0].text.find(c.reason), std::string::npos) << log.lines()[0].text;
        // The number goes up before it is used, so the first damage is kept as YoungMode.corrupt.1
        // and the fourth as YoungMode.corrupt.4. A new damage takes the next number and doesn't
        // replace an earlier copy.
        std::string aside = "YoungMode.corrupt." + std::to_string(++kept);
        EXPECT_NE(log.lines()[0].text.find("kept aside as " + aside), std::string::npos) << log.lines()[0].text;
    }
    // Suffixes start at 1 and the array at 0, hence cases[n - 1].
    for (int n = 1; n <= kept; ++n) {
        EXPECT_EQ(ReadFileBytes(folder / ("YoungMode.corrupt." + std::to_string(n))), cases[n - 1].bytes)
            << "every damaged file is kept, not only the latest";
    }
    serializer.Save(YoungModeServiceData{8}, "YoungMode");
    EXPECT_EQ(serializer.Load<YoungModeServiceData>("YoungMode").Age, 8);
}

TEST_F(BinarySerializerTest, OnlyTheLatestKeptCopiesOfAKeyStay) {
    // Two more than the limit, so that copies are dropped twice. With a limit of 5 there are 7
    // damages, the warning comes for the 6th and 7th, and copies 3 to 7 stay. The 5 is also
    // spelled out in the expected warning below, which must change together with the constant.
    const size_t damages = BinarySerializer::kMaxKeptAside + 2;
    for (size_t n = 1; n <= damages; ++n) {
        // No save runs in this test, so the folder has to be made here; from the second round on
        // the call does nothing.
        fs::create_directories(folder);
        WriteFileBytes(folder / "Skin", "damage " + std::to_string(n));
        engine::LogCapture log;
        serializer.Load<PlayerSkinServiceData>("Skin");
        EXPECT_EQ(LogHas(log, engine::LogLevel::Warning, "the oldest of more than 5 kept copies of Skin"),
                  n > BinarySerializer::kMaxKeptAside);
    }
    std::vector<std::string> expected;
    // Starts at 7 - 5 + 1 = 3 for a limit of 5. FilesInFolder sorts by text, which agrees with
    // this counting order only while the numbers have one digit: "10" would sort before "3".
    for (size_t n = damages - BinarySerializer::kMaxKeptAside + 1; n <= damages; ++n) {
        expected.push_back("Skin.corrupt." + std::to_string(n));
    }
    EXPECT_EQ(FilesInFolder(), expected);
    EXPECT_EQ(ReadFileBytes(folder / expected.back()), "damage " + std::to_string(damages));
}

TEST_F(BinarySerializerTest, AFileThatCanNotBeReadIsLeftAloneUntilTheNextSaveKeepsItAside) {
    // Stands outside the per-case folders and lives for the whole test, because the link case
    // captures it by reference and the last check reads its file again.
    TemporaryFolder elsewhere;
    std::string elsewhereSave = engine::NrbfEncode(YoungModeServiceData{44}, {BinarySerializer::kRecordLibrary});
    WriteFileBytes(elsewhere.path() / "YoungMode", elsewhereSave);
    // Each case plants a different kind of entry at the given path, which is why it holds a
    // function and not bytes. The reason is the end of the expected log line.
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> plant;
        const char* reason;
    } cases[] = {
        {"a folder", [](const fs::path& path) { fs::create_directories(path / "inside"); }, "it is a folder"},
        {"a link to a save elsewhere",
         [&](const fs::path& path) { fs::create_symlink(elsewhere.path() / "YoungMode", path); },
         "it is a symbolic link, which is never followed"},
        {"a file without permission to read it",
         [](const fs::path& path) {
             WriteFileBytes(path, "private");
             fs::permissions(path, fs::perms::none);
         },
         "Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Hides the fixture's members of the same names. A fresh folder per case means that each
        // one starts counting at .unreadable.1 and sees nothing of the case before.
        TemporaryFolder data;
        BinarySerializer serializer(data.path());
        fs::path path = serializer.GetFilePath("YoungMode");
        // A link or file can only be planted in a folder that exists, and nothing has been saved
        // yet.
        fs::create_directories(serializer.GetDirectoryPath());
        c.plant(path);
        // Goes through string_view because == on two char pointers would compare addresses, not
        // text.
        if (c.reason == std::string_view("Permission denied") && ::access(path.c_str(), R_OK) == 0) {
            continue;  // run as root, which reads anything
        }
        engine::LogCapture log;
        BinarySerializer::LoadedRecord<YoungModeServiceData> loaded =
            serializer.TryLoad<YoungModeServiceData>("YoungMode");
        EXPECT_EQ(loaded.result, BinarySerializer::ELoadResult::Unreadable);
        EXPECT_EQ(loaded.record, YoungModeServiceData{});
        EXPECT_TRUE(LogHas(log, engine::LogLevel::Error, "Can't read " + path.string() + ": " + c.reason))
            << (log.lines().empty() ? "" : log.lines()[0].text);
        EXPECT_TRUE(serializer.HasSaved("YoungMode")) << "an unreadable file is not a missing one";
        // Taken before the save moves the entry. symlink_status describes the entry itself,
        // whereas status would follow the link and report the regular file behind it.
        fs::file_type type = fs::symlink_status(path).type();

        serializer.Save(YoungModeServiceData{5}, "YoungMode");
        EXPECT_EQ(fs::symlink_status(serializer.GetDirectoryPath() / "YoungMode.unreadable.1").type(), type)
            << "the unreadable file is kept aside as it was";
        EXPECT_EQ(serializer.Load<YoungModeServiceData>("YoungMode").Age, 5);
        // The entry under the key is now the serializer's own file from the save above, so this
        // save replaces it and must not keep another copy aside.
        serializer.Save(YoungModeServiceData{6}, "YoungMode");
        EXPECT_FALSE(fs::exists(serializer.GetDirectoryPath() / "YoungMode.unreadable.2"))
            << "a file this run wrote is replaced as usual";
    }
    EXPECT_TRUE(ReadFileBytes(elsewhere.path() / "YoungMode") == elsewhereSave) << "nothing followed the link";
}

TEST_F(BinarySerializerTest, ASaveNeverWritesThroughALinkPlantedAsItsTemporaryFile) {
    TemporaryFolder elsewhere;
    WriteFileBytes(elsewhere.path() / "victim", "precious");
    fs::create_directories(folder);
    // Takes the name that a save of YoungMode uses for its temporary file. Opening that name and
    // following the link would overwrite the victim outside the folder.
    fs::create_symlink(elsewhere.path() / "victim", folder / "YoungMode.tmp");
    serializer.Save(YoungModeServiceData{3}, "YoungMode");
    EXPECT_EQ(ReadFileBytes(elsewhere.path() / "victim"), "precious");
    EXPECT_EQ(serializer.Load<YoungModeServiceData>("YoungMode").Age, 3);
    // The planted link is gone as well, since the save leaves only the finished file behind.
    EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"YoungMode"});
}

TEST_F(BinarySerializerTest, RepairsMadeOnLoadingAreLoggedAsWarnings) {
    fs::create_directories(folder);
    // The fixture holds a null at index 1 and a run of two from index 3; the run is reported in
    // one line with its count.
    fs::copy_file(fs::path(CLAMBER_SOURCE_DIR) / "tests/fixtures/nrbf/BoughtItems.nulls.nrbf", folder / "BoughtItems");
    engine::LogCapture log;
    BinarySerializer::LoadedRecord<ContentUnlockManagerData> loaded =
        serializer.TryLoad<ContentUnlockManagerData>("BoughtItems");
    // A repaired record still counts as Loaded, so callers use it like any other and only the log
    // tells of the dropped elements.
    EXPECT_EQ(loaded.result, BinarySerializer::ELoadResult::Loaded);
    EXPECT_EQ(loaded.record.Items, (std::vector<std::string>{"skin_fox", "skin_owl", "skin_cat"}))
        << "every purchase stays";
    EXPECT_TRUE(LogHas(log, engine::LogLevel::Warning,
                       "Save file BoughtItems was repaired on loading: Items[1]: null element dropped"));
    EXPECT_TRUE(LogHas(log, engine::LogLevel::Warning, "Items[3]: 2 null elements dropped"));
}

TEST_F(BinarySerializerTest, AFailedWriteLeavesTheOldFileAndReachesTheCaller) {
    serializer.Save(YoungModeServiceData{9}, "YoungMode");
    // The temporary file can't be created where a folder of its name stands.
    fs::create_directories(folder / "YoungMode.tmp");
    EXPECT_THROW(serializer.Save(YoungModeServiceData{10}, "YoungMode"), engine::GameError);
    // The new bytes go to the temporary name first, so a failure there happens before the real
    // file is touched and the 9 is still readable.
    EXPECT_EQ(serializer.Load<YoungModeServiceData>("YoungMode").Age, 9);
}

struct NotARecord {
    // Differs from the 5 saved below, so that a load which did bring back a stored value would be
    // noticed.
    int Value = 4;
};

TEST_F(BinarySerializerTest, TypesThatAreNotRecordsAreRefusedWithAnError) {
    engine::LogCapture log;
    EXPECT_FALSE(BinarySerializer::IsSerializable<NotARecord>());
    serializer.Save(NotARecord{5}, "Thing");
    EXPECT_EQ(serializer.Load<NotARecord>("Thing").Value, 4);
    EXPECT_FALSE(fs::exists(folder));
    // The three calls on NotARecord above leave three identical lines, one for each call.
    ASSERT_EQ(log.lines().size(), 3u);
    const std::string& line = log.lines()[0].text;
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.Count(line), 3u);
    std::string bold = "<b><color=white>NotARecord</color></b>";
    // The second search begins behind the first match; starting at the same place would find the
    // same name again and prove nothing.
    size_t first = line.find(bold);
    ASSERT_NE(first, std::string::npos) << line;
    EXPECT_NE(line.find(bold, first + bold.size()), std::string::npos) << "the type is named twice: " << line;
    EXPECT_NE(line.find("not marked as serializable"), std::string::npos) << line;
    EXPECT_TRUE(BinarySerializer::IsSerializable<LevelSaveData>());
}

TEST_F(BinarySerializerTest, EngineValueTypesSurviveThroughTheirSurrogates) {
    SurrogateSample sample;
    sample.Position = {1.5f, -2.25f};
    sample.Scale = {1, 2, 3};
    sample.Bounds = {-4, 5, -6, 7};
    sample.Tint = {0.25f, 0.5f, 0.75f, 1};
    // The glm constructor takes w first, so w is 0.5, whose float bits are the 0x3f000000 looked
    // for below. x is -0.5, so mixing up the order of the parts would show.
    sample.Rotation = glm::quat(0.5f, -0.5f, 0.5f, -0.5f);
    sample.Path = {{0, 1}, {2, 3}};
    serializer.Save(sample, "Sample");
    const auto& surrogates = BinarySerializer::GetSurrogateSelector();
    // The dump writes each field as a line of text, which allows the sample, its reloaded copy and
    // the outside reader's result to be compared in one form.
    std::string dump = DumpRecord(sample, surrogates);
    EXPECT_EQ(DumpRecord(serializer.Load<SurrogateSample>("Sample"), surrogates), dump);
    EXPECT_NE(dump.find("root.Rotation.w = float 0x3f000000"), std::string::npos) << dump;

    std::string whyNot;
    std::optional<ReferenceProgram> reference = ReferenceProgram::Find(whyNot);
    // GTEST_SKIP leaves the test at this point, so the checks that need no outside program have to
    // stay above it.
    if (!reference) {
        GTEST_SKIP() << "Skipped the standard reader: " << whyNot;
    }
    // A separate program reads the saved file itself and must print the same dump, which shows
    // that the format is right and not merely that our writer and reader agree.
    ReferenceProgram::Result result = reference->Dump(serializer.GetFilePath("Sample"));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.output, dump);
}

}  // namespace
}  // namespace clamber::testing
