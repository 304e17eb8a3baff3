// Streams our writer never produces but the format allows: other member orders, unknown and missing members,
// objects in any order, reused and repeated class and library records, untyped class records, binary arrays,
// runs of nulls, shared strings.
#include <gtest/gtest.h>

#include "NrbfBuilder.h"
#include "TestRecords.h"
#include "engine/core/Log.h"
#include "engine/serialization/Nrbf.h"

namespace engine::testing {
namespace {

using B = NrbfBuilder;
using nrbf::PrimitiveType;

// Serves both as the declared class of the Numbers member and as the name of the list's own class
// record, so the two agree within a stream.
const std::string kIntList = ListOf("System.Int32", "mscorlib");

// Lists the members in the order of Small's fields, so a root written with them takes its values
// as Number, Title, Numbers, Thing. `library` is the id under which the stream has already
// declared the library of Owner+Item.
std::vector<B::Member> SmallMembers(int32_t library) {
    return {B::Int32("Number"), B::String("Title"), B::SystemClass("Numbers", kIntList),
            B::Class("Thing", "Owner+Item", library)};
}

std::vector<B::Member> ItemMembers() {
    return {B::String("Name"), B::Int32("Count")};
}

// A list is a class record of its own: the array that holds the elements, how many of them are in
// use, and a version number. The array may be longer than _size, and then its tail is not part of
// the list.
std::vector<B::Member> ListMembers() {
    return {B::PrimitiveArray("_items", PrimitiveType::Int32), B::Int32("_size"), B::Int32("_version")};
}

// Pairs a hand-built stream with the Small it must decode to; `shape` is printed when the case
// fails.
struct VariantCase {
    const char* shape;
    std::string stream;
    Small expected;
};

// After a class record come its member values, in the order the record declares them. A value may
// be a Reference to an object that stands elsewhere in the stream, so each chain below has to be
// read against its member list.
std::vector<VariantCase> Variants() {
    std::vector<VariantCase> cases;
    // The root's values are Thing (reference 3), Extra (42), Junk (object -5, nested in place with
    // its own values 1 and array -6) and Title ("t"). The reader has to consume Junk completely,
    // or "t" would be taken from the wrong place. Number is not in the stream and keeps its
    // default 7, Numbers stays empty, and object 3 arrives after the root with a null Name and
    // Count 6.
    cases.push_back(
        {"members in another order, an unknown member of an unknown class, a member missing",
         B().Header()
             .Library(2)
             .ClassWithTypes(
                 1, "Owner+Small",
                 {B::Class("Thing", "Owner+Item", 2), B::Int32("Extra"), B::Object("Junk"), B::String("Title")}, 2)
             .Reference(3)
             .I32(42)
             .Library(9, "Elsewhere")
             .ClassWithTypes(-5, "Unknown.Type", {B::Int32("A"), B::Object("B")}, 9)
             .I32(1)
             .Int32Array(-6, {1, 2, 3})
             .StringObject(4, "t")
             .ClassWithTypes(3, "Owner+Item", ItemMembers(), 2)
             .Null()
             .I32(6)
             .End()
             .bytes(),
         {7, "t", {}, {std::nullopt, 6}}});
    // Header(1) names object 1 as the root, though objects 10, 6 and 4 come first. Numbers goes
    // through list 4 to array 6 and gives {4, 5}; Thing points ahead to object 5. String 10 serves
    // both as the root's Title and as the item's Name, so "early" is expected twice.
    cases.push_back({"objects before the root, forward references, a string shared by reference",
                     B().Header(1)
                         .Library(2)
                         .StringObject(10, "early")
                         .Int32Array(6, {4, 5})
                         .ClassWithTypes(4, kIntList, ListMembers(), 0)
                         .Reference(6)
                         .I32(2)
                         .I32(0)
                         .ClassWithTypes(1, "Owner+Small", SmallMembers(2), 2)
                         .I32(1)
                         .Reference(10)
                         .Reference(4)
                         .Reference(5)
                         .ClassWithTypes(5, "Owner+Item", ItemMembers(), 2)
                         .Reference(10)
                         .I32(2)
                         .End()
                         .bytes(),
                     {1, "early", {4, 5}, {"early", 2}}});
    // Array 6 has three elements but the list's _size is 2, so 9 is spare and {7, 8} is expected.
    // ClassWithId(5, 9) takes its members from object 9, Name first, while ClassWithId(12, 11)
    // takes them from object 11, Count first. Thing refers to 12, hence 3 is read before "b"; with
    // the order of object 9 the values would not fit. Libraries 2 and 3 are used side by side for
    // the same types.
    cases.push_back(
        {"a repeated library, metadata reused by ClassWithId, a type described twice, a binary "
         "array of spare capacity",
         B().Header()
             .Library(2)
             .Library(3)
             .ClassWithTypes(1, "Owner+Small", SmallMembers(3), 3)
             .I32(1)
             .Null()
             .Reference(4)
             .Reference(12)
             .ClassWithTypes(4, kIntList, ListMembers(), 0)
             .Reference(6)
             .I32(2)
             .I32(1)
             .BinaryArray(6, 3, B::Primitive("", PrimitiveType::Int32))
             .I32(7)
             .I32(8)
             .I32(9)
             .ClassWithTypes(9, "Owner+Item", ItemMembers(), 2)
             .StringObject(10, "a")
             .I32(1)
             .ClassWithId(5, 9)
             .Null()
             .I32(2)
             .ClassWithTypes(11, "Owner+Item", {B::Int32("Count"), B::String("Name")}, 3)
             .I32(0)
             .Null()
             .ClassWithId(12, 11)
             .I32(3)
             .StringObject(13, "b")
             .End()
             .bytes(),
         {1, std::nullopt, {7, 8}, {"b", 3}}});
    // These class records give member names without types, so an integer has to bring its own type
    // along: TypedInt32 stands where the other cases write a bare I32. Nulls, references and
    // strings are records already and look the same as before.
    cases.push_back({"class records without member types, typed primitive records",
                     B().Header()
                         .Library(2)
                         .ClassWithoutTypes(1, "Owner+Small", {"Number", "Title", "Numbers", "Thing"}, 2)
                         .TypedInt32(5)
                         .Null()
                         .Reference(4)
                         .Reference(5)
                         .ClassWithoutTypes(4, kIntList, {"_items", "_size", "_version"}, 0)
                         .Reference(6)
                         .TypedInt32(1)
                         .TypedInt32(0)
                         .Int32Array(6, {11})
                         .ClassWithoutTypes(5, "Owner+Item", {"Name", "Count"}, 2)
                         .StringObject(7, "u")
                         .TypedInt32(8)
                         .End()
                         .bytes(),
                     {5, std::nullopt, {11}, {"u", 8}}});
    // Number takes the bare 3, and the single run Nulls(3) then covers Title, Numbers and Thing.
    // One record thus supplies the values of three members of different types.
    cases.push_back(
        {"a run of nulls over the members: a null list reads empty, a null record as its default",
         B().Header().Library(2).ClassWithTypes(1, "Owner+Small", SmallMembers(2), 2).I32(3).Nulls(3).End().bytes(),
         {3, std::nullopt, {}, {}}});
    // With _size 0 there is nothing to take from _items, so a null there is accepted. _version is
    // declared as a string and is null, which shows that its type does not matter to the reader.
    // The last Null before the list record is the root's Thing.
    cases.push_back(
        {"the list's items null when it is empty, its version of any type",
         B().Header()
             .Library(2)
             .ClassWithTypes(1, "Owner+Small", SmallMembers(2), 2)
             .I32(3)
             .Null()
             .Reference(4)
             .Null()
             .ClassWithTypes(4, kIntList, {B::Object("_items"), B::Int32("_size"), B::String("_version")}, 0)
             .Null()
             .I32(0)
             .Null()
             .End()
             .bytes(),
         {3, std::nullopt, {}, {}}});
    return cases;
}

TEST(NrbfReader, ReadsEveryShapeTheFormatAllows) {
    // Both checks are non-fatal, so a failing shape does not keep the later ones from being tried.
    // If decoding throws, `read` is still a default Small and the comparison normally fails as
    // well.
    for (const VariantCase& c : Variants()) {
        Small read;
        EXPECT_NO_THROW(read = NrbfDecode<Small>(AsBytes(c.stream))) << c.shape;
        EXPECT_EQ(read, c.expected) << c.shape;
    }
}

// Neither the elements of Names nor Code can hold a null, unlike an optional string. A null
// element therefore has to be dropped, which the first case below checks.
struct Owned {
    std::vector<std::string> Names;
    std::string Code;
    Mood Feeling = Mood::Calm;

    static constexpr NrbfRecordInfo kNrbfInfo{"Owner+Owned"};
    static constexpr auto NrbfFields() {
        return std::tuple{NrbfField{"Names", &Owned::Names}, NrbfField{"Code", &Owned::Code},
                          NrbfField{"Feeling", &Owned::Feeling}};
    }
    bool operator==(const Owned&) const = default;
};

TEST(NrbfReader, RepairsWhatWouldLoseAWholeSaveAndReportsEachRepair) {
    const std::string stringList = ListOf("System.String", "mscorlib");
    // A root whose Names list of `size` holds the elements `names` writes; Feeling is written by `feeling`.
    auto stream = [&](std::string_view code, int32_t size, auto names, auto feeling) {
        // Object ids are fixed here: 1 is the root, 3 the list, 4 the Code string, 5 the list's
        // array. The callbacks have to use other ids, such as 6 and from 10 upwards.
        B b;
        b.Header()
            .Library(2)
            .ClassWithTypes(1, "Owner+Owned",
                            {B::SystemClass("Names", stringList), B::String("Code"), B::Object("Feeling")}, 2)
            .Reference(3)
            .StringObject(4, code);
        // Feeling is the root's last member, so its value must directly follow the Code string.
        // Written after the list record, it would no longer stand among the root's values.
        feeling(b);
        b.ClassWithTypes(3, stringList, {B::StringArray("_items"), B::Int32("_size"), B::Int32("_version")}, 0)
            .Reference(5)
            .I32(size)
            .I32(0)
            .StringArray(5, size);
        // StringArray announces `size` slots and the elements follow it, so `names` must fill
        // exactly that many. In the first case "a", one null, a run of two and "b" make 5.
        names(b);
        b.End();
        return b.bytes();
    };
    // An enumeration boxed in an Object member is a class record with the single member value__; 1
    // is Mood::Angry.
    auto angry = [](B& b) { b.ClassWithTypes(6, "Owner+Mood", {B::Int32("value__")}, 2).I32(1); };
    // U+FFFD encoded in UTF-8.
    const std::string r = "\xEF\xBF\xBD";
    // An index in a repair text is the position in the stream's array, not in the resulting list:
    // the null after "a" is Names[1] and the run of two starts at Names[2]. Repairs to Names are
    // expected before those to Code, although the Code string stands earlier in the stream.
    struct Case {
        const char* what;
        std::string stream;
        Owned expected;
        std::vector<std::string> repairs;  // each up to " (at byte n)"
    } cases[] = {
        {"null elements of a list of strings are dropped, alone and in a run",
         stream(
             "c", 5, [](B& b) { b.StringObject(10, "a").Null().Nulls(2).StringObject(11, "b"); }, angry),
         {{"a", "b"}, "c", Mood::Angry},
         {"Names[1]: null element dropped from a list of strings",
          "Names[2]: 2 null elements dropped from a list of strings"}},
        {"ill-formed UTF-8 becomes U+FFFD in a list and in a field",
         stream(
             "x\xFFy", 1, [](B& b) { b.StringObject(10, "\xC3"); }, angry),
         {{r}, "x" + r + "y", Mood::Angry},
         {"Names[0]: ill-formed UTF-8 replaced with U+FFFD", "Code: ill-formed UTF-8 replaced with U+FFFD"}},
        {"an enumeration written as its Int32 is that value, and needs no repair",
         stream(
             "c", 0, [](B&) {}, [](B& b) { b.TypedInt32(1); }),
         {{}, "c", Mood::Angry},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NrbfRepairs repairs;
        Owned read;
        ASSERT_NO_THROW(read = NrbfDecode<Owned>(AsBytes(c.stream), nullptr, &repairs));
        EXPECT_EQ(read, c.expected);
        // Fatal, because the loop below indexes both lists with the same i.
        ASSERT_EQ(repairs.size(), c.repairs.size()) << ::testing::PrintToString(repairs);
        for (size_t i = 0; i < repairs.size(); ++i) {
            // Comparing the beginning leaves the byte offset open, so a change to the builder's
            // layout does not break the case.
            EXPECT_TRUE(repairs[i].starts_with(c.repairs[i] + " (at byte ")) << repairs[i];
        }
        // Without a list to report to, each repair is a warning in the log.
        LogCapture log;
        NrbfDecode<Owned>(AsBytes(c.stream));
        // The capture starts after the first decode, so these lines come from the second one
        // alone. The enumeration case expects none.
        EXPECT_EQ(log.lines().size(), c.repairs.size());
        for (const LogLine& line : log.lines()) {
            EXPECT_EQ(line.level, LogLevel::Warning) << line.text;
        }
    }
}

struct Stamp {
    DateTime When;
    static constexpr NrbfRecordInfo kNrbfInfo{"Stamp"};
    static constexpr auto NrbfFields() { return std::tuple{NrbfField{"When", &Stamp::When}}; }
};

// A date is one 64-bit value: the kind in the top two bits, the ticks in the 62 below. It is
// written as two 32-bit halves, the low one first, so the kind sits at bit 30 of the second half.
// Kind 2, for instance, contributes 2 << 30, or 0x80000000. The ticks must stay below 2^62, or
// they would run into the kind.
TEST(NrbfReader, DatesKeepTicksAndKind) {
    struct Case {
        uint32_t kindBits;
        DateTimeKind kind;
    };
    const int64_t ticks = 638448479401234567;
    // Kind 3 is local time inside the repeated hour of a daylight saving change.
    for (Case c : {Case{0, DateTimeKind::Unspecified}, Case{1, DateTimeKind::Utc}, Case{2, DateTimeKind::Local},
                   Case{3, DateTimeKind::Local}}) {
        std::string stream = B().Header()
                                 .Library(2)
                                 .ClassWithTypes(1, "Stamp", {B::Primitive("When", PrimitiveType::DateTime)}, 2)
                                 .I32(static_cast<int32_t>(ticks & 0xFFFFFFFF))
                                 .I32(static_cast<int32_t>((ticks >> 32) | (int64_t{c.kindBits} << 30)))
                                 .End()
                                 .bytes();
        Stamp read = NrbfDecode<Stamp>(AsBytes(stream));
        EXPECT_EQ(read.When.ticks, ticks);
        EXPECT_EQ(read.When.kind, c.kind) << "kind bits " << c.kindBits;
    }
}

}  // namespace
}  // namespace engine::testing
