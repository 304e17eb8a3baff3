/*
 * Checks the compact byte layout from both sides: CompactWriter produces bytes, these are compared
 * as hex text, and CompactReader then reads them back. Writer and reader share nothing but the
 * byte string, so a change of format has to be made in both and in the expected bytes here. The
 * last test feeds the reader hand-made damaged input and looks for a part of the DecodeError text.
 */
#include <gtest/gtest.h>

#include <limits>

#include <fmt/format.h>

#include "engine/core/GameError.h"
#include "engine/serialization/CompactReader.h"
#include "engine/serialization/CompactWriter.h"
#include "engine/serialization/DecodeError.h"
#include "engine/serialization/Nrbf.h"
#include "support/HexBytes.h"

namespace engine {
namespace {

using clamber::testing::Hex;
using clamber::testing::Unhex;

// Values from -120 to 127 take one byte. Others get a code byte, 86, 84 or 82, followed by one,
// two or four bytes, lowest first. 128 needs two bytes because a single 80 after 86 is signed and
// means -128.
TEST(CompactLayout, VariableLengthIntegersUseTheSmallestForm) {
    struct Case {
        int32_t value;
        const char* bytes;
    } cases[] = {
        {0, "00"},
        {127, "7f"},
        {-120, "88"},
        {-121, "86 87"},
        {-128, "86 80"},
        {128, "84 80 00"},
        {-129, "84 7f ff"},
        {32767, "84 ff 7f"},
        {-32768, "84 00 80"},
        {32768, "82 00 80 00 00"},
        {std::numeric_limits<int32_t>::min(), "82 00 00 00 80"},
    };
    for (const Case& c : cases) {
        std::string out;
        CompactWriter(out).WriteVarInt(c.value);
        EXPECT_EQ(Hex(out), c.bytes) << c.value;
        CompactReader reader(AsBytes(out));
        EXPECT_EQ(reader.ReadVarInt(), c.value);
        reader.ExpectEnd("value");
    }
}

// A four-byte count comes first, with -1 for a missing string, which keeps it distinct from an
// empty one with count 0.
TEST(CompactLayout, StringsAreCountedUtf16Units) {
    struct Case {
        std::optional<std::string> text;
        const char* bytes;
    } cases[] = {
        {std::nullopt, "ff ff ff ff"},
        {"", "00 00 00 00"},
        {"a", "01 00 00 00 61 00"},
        {"ё", "01 00 00 00 51 04"},
        {"\xF0\x9F\x98\x80", "02 00 00 00 3d d8 00 de"},  // one code point, two units
    };
    for (const Case& c : cases) {
        std::string out;
        CompactWriter(out).WriteString(c.text);
        EXPECT_EQ(Hex(out), c.bytes);
        CompactReader reader(AsBytes(out));
        EXPECT_EQ(reader.ReadString("text"), c.text);
    }
}

TEST(CompactLayout, ObjectsListTheirMembersLengthsFirst) {
    std::string out;
    CompactWriter writer(out);
    writer.WriteObject({"ab", std::string(200, 'x'), ""});
    // The six bytes are the member count 3 and the lengths 2, 200 and 0, before any content. 200
    // is over 127, so it is written as 84 c8 00.
    EXPECT_EQ(Hex(out.substr(0, 6)), "03 02 84 c8 00 00");
    CompactReader reader(AsBytes(out));
    auto lengths = reader.ReadObjectHeader();
    ASSERT_TRUE(lengths);
    EXPECT_EQ(*lengths, (std::vector<int32_t>{2, 200, 0}));

    std::string none;
    CompactWriter(none).WriteNoObject();
    EXPECT_FALSE(CompactReader(AsBytes(none)).ReadObjectHeader());
}

TEST(CompactLayout, WriterRefusesTwoHundredFiftyMembers) {
    std::string out;
    std::vector<std::string_view> members(249, "");
    CompactWriter(out).WriteObject(members);
    // The cast matters where char is signed: 249 would otherwise compare as -7.
    EXPECT_EQ(static_cast<uint8_t>(out[0]), 249);
    members.push_back("");
    EXPECT_THROW(CompactWriter(out).WriteObject(members), GameError);
}

// As a member length, FF is the one-byte value -1, 80 is not a known code, and 84 promises two
// bytes of which only one is there.
TEST(CompactLayout, MalformedInputFails) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"an empty input", "", "truncated object header"},
        {"a reserved header value", "\xFA", "invalid object header 250"},
        {"a negative member length", std::string("\x01\xFF", 2), "negative member length -1"},
        {"an unknown length code", std::string("\x01\x80", 2), "unknown length code 128"},
        {"a truncated length", std::string("\x01\x84\x01", 3), "truncated length"},
    };
    for (const Case& c : cases) {
        try {
            CompactReader(AsBytes(c.bytes)).ReadObjectHeader();
            ADD_FAILURE() << c.name << ": read without an error";
        } catch (const DecodeError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << c.name << ": " << error.what();
        }
    }
    // The explicit sizes are needed because a plain literal would end at its first zero byte.
    struct StringCase {
        const char* name;
        std::string bytes;
        const char* message;
    } strings[] = {
        {"a count beyond the input", std::string("\x10\x00\x00\x00\x61\x00", 6), "invalid text 16"},
        {"a count below -1", std::string("\xFE\xFF\xFF\xFF", 4), "invalid text -2"},
        {"an unpaired surrogate", std::string("\x01\x00\x00\x00\x3d\xd8", 6), "unpaired surrogate"},
    };
    for (const StringCase& c : strings) {
        try {
            CompactReader(AsBytes(c.bytes)).ReadString("text");
            ADD_FAILURE() << c.name << ": read without an error";
        } catch (const DecodeError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << c.name << ": " << error.what();
        }
    }
}

}  // namespace
}  // namespace engine
