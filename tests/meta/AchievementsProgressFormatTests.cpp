/*
 * Pins down the byte layout of the saved achievement records. The tests compare encoded bytes with
 * fixed hex, read records back, read records with more or fewer members than the current ones, and
 * check that damaged input raises DecodeError with a telling message. A record is a member count,
 * then the byte length of each member, then the members themselves, and the lengths are what let a
 * reader step over members it does not know.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/serialization/CompactWriter.h"
#include "engine/serialization/DecodeError.h"
#include "engine/serialization/Nrbf.h"
#include "meta/AchievementsProgressFormat.h"
#include "support/HexBytes.h"

namespace clamber {
namespace {

using clamber::testing::Hex;
using clamber::testing::Unhex;

TEST(AchievementsProgressFormat, MatchesTheDocumentedBytes) {
    // 02 is the member count, and 06 and 04 are the member lengths. Id takes six bytes, a
    // four-byte count of 1 and two bytes for the letter; Progress takes four, lowest byte first.
    EXPECT_EQ(Hex(EncodeAchievementData({"a", 3})), "02 06 04 01 00 00 00 61 00 03 00 00 00");
    AchievementsProgressData noList;
    noList.Achievements.reset();
    EXPECT_EQ(Hex(EncodeAchievementsProgressData(&noList)), "01 04 ff ff ff ff");
    EXPECT_EQ(Hex(EncodeAchievementsProgressData(nullptr)), "ff");
    // An absent Id is written as the count -1 alone, so its member is four bytes long, the same
    // bytes as the Progress of -1 after it.
    EXPECT_EQ(Hex(EncodeAchievementData({std::nullopt, -1})), "02 04 04 ff ff ff ff ff ff ff ff");
}

TEST(AchievementsProgressFormat, RecordsReadBackEqual) {
    AchievementsProgressData empty;
    AchievementsProgressData noList;
    noList.Achievements.reset();
    AchievementsProgressData several;
    several.Achievements = std::vector<AchievementData>{
        {"first_win", 1}, {std::nullopt, 0}, {"", -7}, {"собрать_монеты", 2147483647}, {"🙂", 5}};
    AchievementsProgressData big;
    big.Achievements.emplace();
    // The longest name has 299 characters, which makes its member 4 + 2 * 299 = 602 bytes, too
    // long for a length held in one byte.
    for (int i = 0; i < 300; ++i) {
        big.Achievements->push_back({std::string(static_cast<size_t>(i), 'x'), i});
    }
    for (const AchievementsProgressData* data : {&empty, &noList, &several, &big}) {
        std::string bytes = EncodeAchievementsProgressData(data);
        EXPECT_EQ(DecodeAchievementsProgressData(engine::AsBytes(bytes)), *data);
    }
    // The two decoders treat the null marker differently: a missing progress record reads as no
    // value, a missing achievement as a default one.
    EXPECT_FALSE(DecodeAchievementsProgressData(engine::AsBytes(EncodeAchievementsProgressData(nullptr))));
    EXPECT_EQ(DecodeAchievementData(engine::AsBytes(std::string("\xff"))), AchievementData{})
        << "no object reads as the default value";
}

TEST(AchievementsProgressFormat, ToleratesOtherVersionsOfTheRecords) {
    struct Case {
        const char* shape;
        const char* bytes;
        AchievementData expected;
    } cases[] = {
        {"an unknown third member", "03 06 04 02 01 00 00 00 61 00 03 00 00 00 aa bb", {"a", 3}},
        {"an empty member keeps its default", "02 00 04 05 00 00 00", {std::nullopt, 5}},
        {"fewer members", "01 06 01 00 00 00 62 00", {"b", 0}},
        {"no members", "00", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeAchievementData(engine::AsBytes(Unhex(c.bytes))), c.expected) << c.shape;
    }
    // A newer progress record with a second member, whose elements have a third.
    auto list = DecodeAchievementsProgressData(
        engine::AsBytes(Unhex("02 12 01 01 00 00 00 03 06 04 00 01 00 00 00 61 00 09 00 00 00 ee")));
    ASSERT_TRUE(list && list->Achievements);
    EXPECT_EQ(*list->Achievements, (std::vector<AchievementData>{{"a", 9}}));
}

TEST(AchievementsProgressFormat, MalformedInputFails) {
    struct Case {
        const char* name;
        const char* bytes;
        const char* message;
    } cases[] = {
        {"a member length shorter than its string", "02 04 04 01 00 00 00 61 00 03 00 00 00",
         "invalid AchievementData.Id 1 with 0 bytes left"},
        {"a member length longer than its value", "02 06 05 01 00 00 00 61 00 03 00 00 00 00",
         "AchievementData.Progress: 1 bytes left unread"},
        {"a member past the end", "02 06 04 01 00 00 00 61 00", "truncated AchievementData.Progress"},
        {"an element count beyond the member", "01 08 ff ff ff 7f 00 00 00 00", "invalid achievement count"},
        {"bytes after the record", "02 06 04 01 00 00 00 61 00 03 00 00 00 00", "1 bytes left unread"},
    };
    // The word "element" in a case's name picks the list decoder, so renaming a case can send its
    // bytes to the wrong one.
    for (const Case& c : cases) {
        std::string bytes = Unhex(c.bytes);
        try {
            if (std::string_view(c.name).find("element") != std::string_view::npos) {
                DecodeAchievementsProgressData(engine::AsBytes(bytes));
            } else {
                DecodeAchievementData(engine::AsBytes(bytes));
            }
            ADD_FAILURE() << c.name << ": read without an error";
        } catch (const engine::DecodeError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << c.name << ": " << error.what();
        }
    }
    AchievementsProgressData data;
    data.Achievements = std::vector<AchievementData>{{"one", 1}, {std::nullopt, 2}, {"три", 3}};
    std::string bytes = EncodeAchievementsProgressData(&data);
    // Every proper prefix must fail, the empty one included. The loop stops short of the full size
    // because the whole record is valid.
    for (size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_THROW(DecodeAchievementsProgressData(engine::AsBytes(std::string_view(bytes).substr(0, length))),
                     engine::DecodeError)
            << "cut at " << length;
    }
}

}  // namespace
}  // namespace clamber
