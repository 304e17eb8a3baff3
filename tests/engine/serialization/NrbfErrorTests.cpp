// Damaged, truncated and hostile streams fail with DecodeError saying what is wrong, and never crash, hang or
// allocate beyond what their size describes.
#include <gtest/gtest.h>

#include "NrbfBuilder.h"
#include "TestRecords.h"
#include "engine/serialization/DecodeError.h"
#include "engine/serialization/Nrbf.h"

namespace engine::testing {
namespace {

using B = NrbfBuilder;
using nrbf::PrimitiveType;
using nrbf::RecordType;

// Both the declared type of Numbers and the class of list 4, so the cases about list content get
// past the type name.
const std::string kIntList = ListOf("System.Int32", "mscorlib");

// The order here fixes the order of the values: Number is a bare four-byte integer, while Title,
// Numbers and Thing are records, such as a string, a reference or a null. Library id 2 has to
// match the Library record in the stream.
std::vector<B::Member> SmallMembers() {
    return {B::Int32("Number"), B::String("Title"), B::SystemClass("Numbers", kIntList),
            B::Class("Thing", "Owner+Item", 2)};
}

// A root of Owner+Small whose members are written by `values`, nothing after it but what `after` adds.
template <class Values, class After>
std::string SmallStream(Values values, After after) {
    // The output of values belongs to the root's record, so it has to fill the four members before
    // another object can start. The message end is appended even if values already wrote one.
    B b;
    b.Header().Library(2).ClassWithTypes(1, "Owner+Small", SmallMembers(), 2);
    values(b);
    after(b);
    b.End();
    return b.bytes();
}

// Numbers refers to a list object 4 written by `list`.
template <class List>
std::string WithList(List list) {
    // Number is 1, Title and Thing are null, and Numbers points forward to object 4.
    return SmallStream([](B& b) { b.I32(1).Null().Reference(4).Null(); }, list);
}

// The class record of list 4; its member values follow.
void ListRecord(B& b) {
    // Values follow as a record for _items, then two bare integers for _size and _version. Library
    // 0 selects the system class record.
    b.ClassWithTypes(4, kIntList,
                     {B::PrimitiveArray("_items", PrimitiveType::Int32), B::Int32("_size"), B::Int32("_version")}, 0);
}

// The stream is a string of its own because many of the builders it comes from are temporaries
// that end with their expression.
struct ErrorCase {
    const char* name;
    std::string stream;
    const char* message;  // a part of the error's text
};

// Decoding ends at the first error, so a stream needs to be well formed only up to the point its
// case is about, and many have no message end. In the case of overrun members, Number is already
// written and three members are left, so a run of 4 is one too many. The over-long prefix carries
// 35 set bits, more than a 32-bit length can hold, and the array of 0x10000 by 0x10000 has 2^32
// elements.
std::vector<ErrorCase> ErrorCases() {
    auto simple = [](auto values) { return SmallStream(values, [](B&) {}); };
    std::vector<ErrorCase> cases = {
        {"empty input", "", "truncated stream header"},
        {"not a stream", "PK\x03\x04", "not a serialized stream"},
        {"another format version", B().Header(1, 2, 0).End().bytes(), "unsupported format version 2.0"},
        {"no message end", B().Header().Library(2).bytes(), "truncated record type"},
        {"bytes after the end", B().Header().Library(2).ClassWithTypes(1, "Owner+Small", {}, 2).End().Raw("x").bytes(),
         "1 bytes after the message end"},
        {"unknown record type", B().Header().U8(19).bytes(), "unknown record type 19"},
        {"a remoting call", B().Header().U8(21).bytes(), "unexpected MethodCall record"},
        {"a second header", B().Header().Header().bytes(), "unexpected SerializedStreamHeader"},
        {"a reference between objects", B().Header().Reference(1).End().bytes(), "unexpected MemberReference record"},
        {"the root missing", B().Header(5).Library(2).ClassWithTypes(1, "Owner+Small", {}, 2).End().bytes(),
         "the root object 5 is not in the stream"},
        {"a dangling reference", simple([](B& b) { b.I32(1).Reference(99).Null().Null(); }),
         "reference to undefined object 99"},
        {"an id defined twice", simple([](B& b) { b.I32(1).StringObject(1, "x").Null().Null(); }),
         "object id 1 is defined twice"},
        {"object id 0", simple([](B& b) { b.I32(1).StringObject(0, "x").Null().Null(); }), "object id 0 is reserved"},
        {"undefined metadata", B().Header().ClassWithId(1, 7).End().bytes(), "undefined class metadata 7"},
        {"undefined library", B().Header().ClassWithTypes(1, "Owner+Small", {}, 4).End().bytes(),
         "reference to undefined library 4"},
        {"negative member count",
         B().Header().Library(2).Record(RecordType::ClassWithMembersAndTypes).I32(1).Text("T").I32(-1).bytes(),
         "negative member count"},
        {"member count beyond the input",
         B().Header()
             .Library(2)
             .Record(RecordType::ClassWithMembersAndTypes)
             .I32(1)
             .Text("T")
             .I32(1000000)
             .Text("a")
             .bytes(),
         "truncated member names"},
        {"an over-long length prefix",
         B().Header().Library(2).Record(RecordType::BinaryObjectString).I32(1).Raw("\xFF\xFF\xFF\xFF\x7F").bytes(),
         "invalid length of string"},
        {"a string past the end", B().Header().Record(RecordType::BinaryObjectString).I32(1).U8(50).Raw("abc").bytes(),
         "truncated string: needs 50 bytes, 3 left"},
        {"a class name of invalid UTF-8",
         B().Header().Library(2).ClassWithTypes(1, "Owner+\xC0\xAF", {}, 2).End().bytes(),
         "class name is not valid UTF-8"},
        {"an invalid member type",
         B().Header()
             .Library(2)
             .Record(RecordType::ClassWithMembersAndTypes)
             .I32(1)
             .Text("T")
             .I32(1)
             .Text("a")
             .U8(8)
             .bytes(),
         "invalid member type 8"},
        {"the primitive type String",
         B().Header().Library(2).ClassWithTypes(1, "T", {B::Primitive("a", PrimitiveType::String)}, 2).bytes(),
         "invalid primitive type 18"},
        {"the unused primitive type 4",
         B().Header().Record(RecordType::ArraySinglePrimitive).I32(1).I32(0).U8(4).bytes(), "invalid primitive type 4"},
        {"a negative array length", B().Header().Record(RecordType::ArraySingleString).I32(1).I32(-3).bytes(),
         "negative array length -3"},
        {"a primitive array beyond the input",
         B().Header().Record(RecordType::ArraySinglePrimitive).I32(1).I32(0x40000000).U8(8).bytes(), "does not fit"},
        {"an invalid array type", B().Header().Record(RecordType::BinaryArray).I32(1).U8(6).bytes(),
         "invalid array type 6"},
        {"a single array of rank 2", B().Header().Record(RecordType::BinaryArray).I32(1).U8(0).I32(2).bytes(),
         "invalid array rank 2"},
        {"an array of more than 2^31 elements",
         B().Header().Record(RecordType::BinaryArray).I32(1).U8(2).I32(2).I32(0x10000).I32(0x10000).bytes(),
         "more than 2^31 elements"},
        {"nulls overrunning an array", B().Header().StringArray(1, 2).Nulls(3).End().bytes(),
         "3 nulls overrun an array of 2"},
        {"a run of zero nulls", B().Header().StringArray(1, 2).Nulls(0).End().bytes(), "a run of zero nulls"},
        {"nulls overrunning the members", simple([](B& b) { b.I32(1).Nulls(4); }), "4 nulls overrun the members"},
        {"a message end inside an object", simple([](B& b) { b.I32(1).End(); }), "unexpected MessageEnd record"},
        // Mapped onto the record
        {"a root of another type", B().Header().Library(2).ClassWithTypes(1, "Owner+Item", {}, 2).End().bytes(),
         "root record: expected \"Owner+Small\", found \"Owner+Item\""},
        {"a root that is a string", B().Header().StringObject(1, "x").End().bytes(), "the root is not a record"},
        {"a member of the wrong primitive type",
         B().Header()
             .Library(2)
             .ClassWithTypes(1, "Owner+Small", {B::Primitive("Number", PrimitiveType::Int64)}, 2)
             .I32(1)
             .I32(0)
             .End()
             .bytes(),
         "Number: expected Int32, found Int64"},
        {"a string where a record belongs", simple([](B& b) { b.I32(1).Null().Null().StringObject(3, "x"); }),
         "Thing: expected \"Owner+Item\", found a string"},
        {"a record where a string belongs",
         B().Header()
             .Library(2)
             .ClassWithTypes(1, "Owner+Small", {B::Object("Title")}, 2)
             .ClassWithTypes(-2, "Owner+Item", {}, 2)
             .End()
             .bytes(),
         "Title: expected a string, found \"Owner+Item\""},
        {"a member twice",
         B().Header()
             .Library(2)
             .ClassWithTypes(1, "Owner+Small", {B::Int32("Number"), B::Int32("Number")}, 2)
             .I32(1)
             .I32(2)
             .End()
             .bytes(),
         "member \"Number\" appears twice"},
        {"a list of another element type",
         SmallStream([](B& b) { b.I32(1).Null().Reference(4).Null(); },
                     [](B& b) { b.ClassWithTypes(4, ListOf("System.Int64", "mscorlib"), {}, 0); }),
         "Numbers: expected a list of \"System.Int32\""},
        {"a list without its size",
         WithList([](B& b) { b.ClassWithTypes(4, kIntList, {B::Object("_items")}, 0).Null(); }),
         "list without _items or _size"},
        {"a negative list size", WithList([](B& b) {
             // _items refers to array 5, which follows as an object of its own once _size and
             // _version are written. The array is empty, so the size of -1 is what stands out.
             ListRecord(b);
             b.Reference(5).I32(-1).I32(0).Int32Array(5, {});
         }),
         "negative list size -1"},
        {"a list size beyond its items", WithList([](B& b) {
             // A .NET list may have spare slots, so an array longer than _size is normal; here 3
             // elements are claimed of an array with 2.
             ListRecord(b);
             b.Reference(5).I32(3).I32(0).Int32Array(5, {1, 2});
         }),
         "list size 3 exceeds its 2 items"},
        {"list items of another type", WithList([](B& b) {
             // The size and the array length are both 0, so the wrong element type must be caught
             // without an element to look at.
             ListRecord(b);
             b.Reference(5).I32(0).I32(0).StringArray(5, 0);
         }),
         "not a one-dimensional array of \"System.Int32\""},
        {"null items in a list that has elements", WithList([](B& b) {
             // Null stands in for _items while _size claims one element.
             ListRecord(b);
             b.Null().I32(1).I32(0);
         }),
         "list items are null"},
    };
    return cases;
}

TEST(NrbfErrors, MalformedStreamsFailSayingWhatAndWhere) {
    for (const ErrorCase& c : ErrorCases()) {
        try {
            // The decoded value is dropped, as only the exception matters. An exception other than
            // DecodeError leaves the loop and fails the test, while ADD_FAILURE records the
            // problem and goes on to the next case.
            NrbfDecode<Small>(AsBytes(c.stream));
            ADD_FAILURE() << c.name << ": decoded without an error";
        } catch (const DecodeError& error) {
            // Only a part of the text is compared, so the words around it may change without
            // touching the table.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.name << ": the error reads \"" << error.what() << "\"";
            // Errors found while mapping onto the record have to give a byte position too, not
            // only those found while parsing.
            EXPECT_NE(std::string(error.what()).find("(at byte "), std::string::npos) << c.name;
        }
    }
}

// Plain strings and records, unlike std::optional, cannot hold a null, so the decoder has to
// report one rather than make up a value.
struct StrictItems {
    std::vector<std::string> Names;
    std::vector<Item> Items;
    std::string Code;
    static constexpr NrbfRecordInfo kNrbfInfo{"Owner+Strict"};
    // Ties the member names in the stream to the fields they fill; they have to match the names in
    // the class record that the test writes.
    static constexpr auto NrbfFields() {
        return std::tuple{NrbfField{"Names", &StrictItems::Names}, NrbfField{"Items", &StrictItems::Items},
                          NrbfField{"Code", &StrictItems::Code}};
    }
};

TEST(NrbfErrors, NullsWhereTheRecordCannotHoldThem) {
    const std::string stringList = ListOf("System.String", "mscorlib");
    const std::string itemList = ListOf("Owner+Item");
    // values writes records for Names, Items and Code in that order; after adds the objects they
    // refer to.
    auto stream = [&](auto values, auto after) {
        B b;
        b.Header().Library(2).ClassWithTypes(
            1, "Owner+Strict",
            {B::SystemClass("Names", stringList), B::SystemClass("Items", itemList), B::String("Code")}, 2);
        values(b);
        after(b);
        b.End();
        return b.bytes();
    };
    auto listOf = [](std::string name, B::Member items, int32_t id, int32_t size, int32_t itemsId) {
        // Captures by copy because the parameters are gone by the time the returned function runs.
        return [=](B& b) {
            b.ClassWithTypes(id, name, {items, B::Int32("_size"), B::Int32("_version")}, 0)
                .Reference(itemsId)
                .I32(size)
                .I32(0);
        };
    };
    struct Case {
        const char* name;
        std::string stream;
        const char* message;
    } cases[] = {
        {"a null record in a list of records",
         stream([](B& b) { b.Null().Reference(3).StringObject(4, "c"); },
                [&](B& b) {
                    // List 3 has size 1 and keeps its items in array 5, whose single element is
                    // null, so the error has to name index 0. Id 4 is already taken by the string
                    // in Code.
                    listOf(itemList, B::Class("_items", "Owner+Item[]", 2), 3, 1, 5)(b);
                    b.BinaryArray(5, 1, B::Class("", "Owner+Item", 2)).Null();
                }),
         "Items[0]: null element in a list"},
        {"a null string where one is required", stream([](B& b) { b.Null().Null().Null(); }, [](B&) {}),
         "Code: null where a string is required"},
    };
    for (const Case& c : cases) {
        try {
            NrbfDecode<StrictItems>(AsBytes(c.stream));
            ADD_FAILURE() << c.name << ": decoded without an error";
        } catch (const DecodeError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.name << ": the error reads \"" << error.what() << "\"";
        }
    }
}

TEST(NrbfErrors, NestingIsBounded) {
    // Each object holds the next inline: far deeper than any record, shallower than the input allows.
    B b;
    b.Header().Library(2).ClassWithTypes(1, "Owner+Small", {B::Object("Deep")}, 2);
    const int depth = 10000;
    for (int i = 0; i < depth; ++i) {
        // Each record is the value of the member before it. Ids run from -2 down to -10001, so
        // none is repeated and none is the reserved 0.
        b.ClassWithTypes(-2 - i, "Nest", {B::Object("Next")}, 2);
    }
    // One null fills the innermost Next, which completes all the objects around it at once.
    b.Null().End();
    EXPECT_THROW(
        {
            try {
                NrbfDecode<Small>(AsBytes(b.bytes()));
            } catch (const DecodeError& error) {
                EXPECT_NE(std::string(error.what()).find("nested deeper than 64"), std::string::npos);
                // Rethrown so that EXPECT_THROW sees it; the inner catch is there only to check
                // the text.
                throw;
            }
        },
        DecodeError);
}

TEST(NrbfErrors, WhatSharingAndNullRunsExpandIsBounded) {
    // A list of 2^30 elements in a dozen bytes of nulls; a list of a million references to one long string.
    const std::string notes = ListOf("System.String", "mscorlib");
    // size serves as both _size and the length of array 4, so the check that a list fits its items
    // does not fail first.
    auto stream = [&](int32_t size, auto elements) {
        B b;
        b.Header().Library(2).ClassWithTypes(1, "Owner+Sample", {B::SystemClass("Notes", notes)}, 2).Reference(3);
        b.ClassWithTypes(3, notes, {B::StringArray("_items"), B::Int32("_size"), B::Int32("_version")}, 0)
            .Reference(4)
            .I32(size)
            .I32(0);
        b.StringArray(4, size);
        elements(b);
        b.End();
        return b.bytes();
    };
    // 2^30 still fits in int32_t, and the run that claims so many nulls takes five bytes.
    std::string nulls = stream(1 << 30, [](B& b) { b.Nulls(1 << 30); });
    std::string shared = stream(1000000, [](B& b) {
        b.StringObject(5, std::string(4000, 'x'));
        // Starts at 1 because the string record is itself the first element. Each reference takes
        // 5 bytes and stands for 4000 characters, so about 5 MB of input would grow to about 4 GB.
        for (int i = 1; i < 1000000; ++i) {
            b.Reference(5);
        }
    });
    for (const std::string* bytes : {&nulls, &shared}) {
        try {
            NrbfDecode<Sample>(AsBytes(*bytes));
            ADD_FAILURE() << "decoded without an error";
        } catch (const DecodeError& error) {
            EXPECT_NE(std::string(error.what()).find("expand beyond what its size allows"), std::string::npos)
                << error.what();
        }
    }
}

TEST(NrbfErrors, NullRunsCannotInflateTheMembersOfReusedMetadata) {
    // One class of 100000 members, then objects that reuse it with every member null: 14 bytes each.
    B b;
    b.Header().Library(2);
    std::vector<B::Member> members;
    for (int i = 0; i < 100000; ++i) {
        // Names differ because a member that appears twice is an error of its own, which could
        // hide the one wanted.
        std::string name = "m";
        name += std::to_string(i);
        members.push_back(B::Object(name));
    }
    b.ClassWithTypes(1, "Owner+Small", members, 2).Nulls(100000);
    for (int i = 0; i < 2000; ++i) {
        // Metadata 1 is the root's class. 2000 of these objects take 28000 bytes and would
        // describe 200 million null members. The root does not refer to them, so the limit has to
        // hold for unreferenced objects too.
        b.ClassWithId(2 + i, 1).Nulls(100000);
    }
    b.End();
    try {
        NrbfDecode<Small>(AsBytes(b.bytes()));
        ADD_FAILURE() << "decoded without an error";
    } catch (const DecodeError& error) {
        EXPECT_NE(std::string(error.what()).find("more values than its size allows"), std::string::npos)
            << error.what();
    }
}

// Mixes what the next two tests cut and damage: a repeated string, adjacent nulls, a nested record
// with a null, and dates of two kinds.
Sample Varied() {
    Sample s;
    s.Number = -3;
    s.Title = "title";
    // This is 2024-02-29T23:59:00 plus 1234567 ticks, so the fraction uses all seven digits.
    s.When = {638448479401234567, DateTimeKind::Local};
    s.Names = {"a", "b", "a"};
    s.Notes = {std::nullopt, std::nullopt, "n"};
    s.Items = {{"one", 1}, {std::nullopt, 2}};
    s.Moods = {Mood::Angry};
    s.Points = {{1, 2}};
    s.Numbers = {1, 2, 3};
    s.Dates = {{5, DateTimeKind::Utc}};
    return s;
}

TEST(NrbfErrors, EveryTruncationFails) {
    std::string bytes = NrbfEncode(Varied(), {kLibrary});
    // Starts with no input at all and stops one byte short of the full stream. The last cut loses
    // only the message end, so it must fail although the objects are complete.
    for (size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_THROW(NrbfDecode<Sample>(AsBytes(std::string_view(bytes).substr(0, length))), DecodeError)
            << "cut at " << length;
    }
}

TEST(NrbfErrors, DamagedBytesDecodeOrFailCleanly) {
    std::string bytes = NrbfEncode(Varied(), {kLibrary});
    for (size_t at = 0; at < bytes.size(); ++at) {
        // The values sit at the edges of a signed byte and of the seven-bit groups in length
        // prefixes. Where one equals the byte already there, the stream is unchanged and decodes.
        for (uint8_t value : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
            std::string damaged = bytes;
            damaged[at] = static_cast<char>(value);
            try {
                // Both outcomes are accepted, since a changed byte may only alter a value. Another
                // kind of exception or a crash still fails the test.
                NrbfDecode<Sample>(AsBytes(damaged));
            } catch (const DecodeError&) {
            }
        }
    }
}

}  // namespace
}  // namespace engine::testing
