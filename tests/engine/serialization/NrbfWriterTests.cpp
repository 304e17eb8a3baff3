/*
 * Encodes records and checks the result in two ways: by decoding it again and comparing, and by
 * looking at the bytes or at the parsed object graph. The second way is needed for what a round
 * trip cannot show, such as shared strings and arrays, compact nulls and the exact record layout.
 * Encode, RoundTrip and CountObjects carry most tests; those about surrogates and refusals call
 * NrbfEncode directly, because they vary its options.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include <glm/vec2.hpp>

#include "NrbfBuilder.h"
#include "TestRecords.h"
#include "engine/core/GameError.h"
#include "engine/serialization/Nrbf.h"
#include "engine/serialization/NrbfGraph.h"

namespace engine::testing {
namespace {

using nrbf::Object;
using nrbf::Value;
using B = NrbfBuilder;

// Passes a library name and no surrogate selector, so it suits records whose types carry their own
// names.
std::string Encode(const auto& record) {
    return NrbfEncode(record, {kLibrary});
}

template <class T>
T RoundTrip(const T& record) {
    std::string bytes = Encode(record);
    return NrbfDecode<T>(AsBytes(bytes));
}

// Counts the objects in the parsed graph, not the places that refer to them. A string used three
// times but written once counts as one.
size_t CountObjects(const std::string& bytes, Object::Kind kind) {
    nrbf::Graph graph = nrbf::ParseNrbf(AsBytes(bytes));
    size_t count = 0;
    for (const Object& object : graph.objects) {
        count += object.kind == kind ? 1 : 0;
    }
    return count;
}

// Fills every field of Sample with values at the edges: integer limits, the highest tick count,
// empty and non-ASCII strings, nulls at both ends of a list. The moods -5 and 99 have no
// enumerator but are valid values of the int32_t beneath, so they must survive unchanged.
Sample Varied() {
    Sample s;
    s.Number = std::numeric_limits<int32_t>::min();
    s.Flag = true;
    s.Ratio = -0.0f;
    s.When = {DateTime::kMaxTicks, DateTimeKind::Utc};
    s.Title = "Заголовок";
    s.Code = "";
    s.Feeling = static_cast<Mood>(-5);
    s.Where = {-1, 2};
    s.Thing = {std::nullopt, 4};
    s.Numbers = {0, -1, std::numeric_limits<int32_t>::max()};
    s.Names = {"a", "", "日本"};
    s.Notes = {std::nullopt, "n", std::nullopt};
    s.Items = {{"one", 1}, {std::nullopt, -2}};
    s.Moods = {Mood::Angry, Mood::Calm, static_cast<Mood>(99)};
    s.Points = {{1, 2}, {3, 4}};
    s.Dates = {{0, DateTimeKind::Unspecified}, {638448479401234567, DateTimeKind::Local}};
    return s;
}

TEST(NrbfWriter, RecordOfEveryFieldKindReadsBackEqual) {
    Sample written = Varied();
    Sample read = RoundTrip(written);
    EXPECT_EQ(read, written);
    // -0.0f == 0.0f holds, so the comparison above cannot notice a lost sign.
    EXPECT_TRUE(std::signbit(read.Ratio)) << "the sign of -0 was lost";
}

TEST(NrbfWriter, FloatsKeepTheirExactBits) {
    for (float value : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::denorm_min(),
                        std::numeric_limits<float>::infinity(), 0.1f}) {
        Sample s;
        s.Ratio = value;
        // Compared as bits because NaN is not equal to itself.
        EXPECT_EQ(std::bit_cast<uint32_t>(RoundTrip(s).Ratio), std::bit_cast<uint32_t>(value));
    }
}

TEST(NrbfWriter, DefaultRecordReadsBackEqual) {
    EXPECT_EQ(RoundTrip(Sample{}), Sample{});
}

TEST(NrbfWriter, SmallRecordHasTheStandardLayout) {
    // Header, the library, the root with its member names and types, the string inline, message end.
    std::string expected = B().Header(1)
                               .Library(2, kLibrary)
                               .ClassWithTypes(1, "Owner+Item", {B::String("Name"), B::Int32("Count")}, 2)
                               .StringObject(3, "x")
                               .I32(3)
                               .End()
                               .bytes();
    // Equality of the whole stream also fixes the ids: 1 for the root, 2 for the library, 3 for
    // the first string.
    EXPECT_TRUE(Encode(Item{"x", 3}) == expected);
}

TEST(NrbfWriter, EqualStringsAreWrittenOnceAndReferredTo) {
    Sample s;
    s.Title = "same";
    s.Code = "same";
    s.Names = {"same", "other", "same"};
    std::string bytes = Encode(s);
    // Five fields and elements hold a string here, but only "same" and "other" differ.
    EXPECT_EQ(CountObjects(bytes, Object::Kind::String), 2u);
    EXPECT_EQ(NrbfDecode<Sample>(AsBytes(bytes)), s);
}

struct Twice {
    std::vector<int32_t> A;
    std::vector<int32_t> B;
    static constexpr NrbfRecordInfo kNrbfInfo{"Twice"};
    static constexpr auto NrbfFields() { return std::tuple{NrbfField{"A", &Twice::A}, NrbfField{"B", &Twice::B}}; }
};

TEST(NrbfWriter, EmptyListsOfOneElementTypeShareOneArray) {
    Sample s;  // every list empty
    s.Items = {{"x", 1}};
    std::string bytes = Encode(s);
    nrbf::Graph graph = nrbf::ParseNrbf(AsBytes(bytes));
    // Seven list fields, six of them empty, each of a different element type; one non-empty array of items.
    size_t arrays = 0;
    for (const Object& object : graph.objects) {
        arrays += object.kind == Object::Kind::Class ? 0 : object.kind == Object::Kind::String ? 0 : 1;
    }
    EXPECT_EQ(arrays, 7u);
    // Both lists of Twice hold int32_t and are empty, so one array has to serve the two.
    EXPECT_EQ(CountObjects(Encode(Twice{}), Object::Kind::PrimitiveArray), 1u);
}

TEST(NrbfWriter, RunsOfNullsAreWrittenCompactly) {
    struct Case {
        size_t nulls;
        size_t maxArrayBytes;  // the array record with its nulls
    };
    // A single null takes one byte, a run of up to 255 two bytes (record type and a one-byte
    // count), a longer run five (a four-byte count). 255 and 256 lie on either side of that step.
    // Written one by one, 5000 nulls would take 5000 bytes and far exceed the limit of 14.
    for (Case c : {Case{1, 10}, Case{2, 11}, Case{255, 11}, Case{256, 14}, Case{5000, 14}}) {
        Sample s;
        s.Notes.assign(c.nulls, std::nullopt);
        s.Notes.push_back("last");
        std::string withNulls = Encode(s);
        s.Notes = {"last"};
        std::string without = Encode(s);
        // The two streams differ just in the nulls before "last", so the difference in size is
        // their cost.
        EXPECT_LE(withNulls.size() - without.size(), c.maxArrayBytes) << c.nulls << " nulls";
        s.Notes.assign(c.nulls, std::nullopt);
        s.Notes.push_back("last");
        EXPECT_EQ(RoundTrip(s).Notes, s.Notes) << c.nulls << " nulls";
    }
}

// glm::vec2 has no kNrbfInfo of its own, so its type and member names must come from a surrogate.
struct WithVector {
    glm::vec2 Position{};
    static constexpr NrbfRecordInfo kNrbfInfo{"WithVector"};
    static constexpr auto NrbfFields() { return std::tuple{NrbfField{"Position", &WithVector::Position}}; }
};

TEST(NrbfWriter, RefusesWhatItCannotNameProperly) {
    EXPECT_THROW(NrbfEncode(Item{}, {""}), GameError) << "records need a library";
    EXPECT_THROW(NrbfEncode(WithVector{}, {kLibrary}), GameError) << "a value type needs its surrogate";
}

TEST(NrbfWriter, SurrogateValuesUseTheSelectorsNames) {
    SurrogateSelector selector;
    selector.AddSurrogate<glm::vec2>({"Vector2_SS", "Engine.Vector2", "Engine", {"u", "v"}});
    std::string bytes = NrbfEncode(WithVector{{1.5f, -2}}, {kLibrary, &selector});
    EXPECT_NE(bytes.find("Engine.Vector2"), std::string::npos);
    // Each name is preceded by its length in one byte, so finding the two together proves both
    // names and their order.
    EXPECT_NE(bytes.find("\x01u\x01v"), std::string::npos) << "member names u and v";
    // Decoding gets the same selector, as the stream holds the surrogate's names rather than any
    // known to the record.
    WithVector read = NrbfDecode<WithVector>(AsBytes(bytes), &selector);
    EXPECT_EQ(read.Position, glm::vec2(1.5f, -2));
    EXPECT_THROW(selector.AddSurrogate<glm::vec2>({"Bad", "T", "L", {"x"}}), GameError);
}

}  // namespace
}  // namespace engine::testing
