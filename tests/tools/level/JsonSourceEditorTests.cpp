/*
 * Checks that edits to JSON source text leave the text around them as it was. The table pairs a
 * text and an edit with the exact text expected; one parameterised test builds an editor from the
 * first, runs the edit and compares the result. Separate tests cover an editor without edits, a
 * text that doesn't parse, and edits that clash or have no target.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "JsonSourceEditor.h"
#include "engine/core/GameError.h"

namespace clamber::test {
namespace {

using ordered_json = nlohmann::ordered_json;

struct EditCase {
    const char* name;
    const char* before;
    void (*edit)(JsonSourceEditor&);
    const char* after;
    friend void PrintTo(const EditCase& c, std::ostream* out) { *out << c.name; }
};

// Hand-written files keep their one-line objects; generated ones their one entry per line.
const EditCase kEditCases[] = {
    {"ReplaceANumberOfAList", "{\"a\": [1,  2.50, 3]}\n", [](JsonSourceEditor& e) { e.Replace("/a/1", 0.25); },
     "{\"a\": [1,  0.25, 3]}\n"},
    {"SetAMemberThatIsThere", "{\"type\": \"LevelObjectId\", \"_id\": 0}",
     [](JsonSourceEditor& e) { e.SetMember("", "_id", 7); }, "{\"type\": \"LevelObjectId\", \"_id\": 7}"},
    {"AddMembersInline", "{\"type\": \"LevelObjectId\"}",
     [](JsonSourceEditor& e) {
         // Both members go to the end of the same object, so the second must follow the first,
         // with the ", " of a one-line object between them.
         e.SetMember("", "_id", 7);
         e.SetMember("", "_obtainedId", true);
     },
     "{\"type\": \"LevelObjectId\", \"_id\": 7, \"_obtainedId\": true}"},
    {"AddAMemberToAnEmptyObject", "{ }", [](JsonSourceEditor& e) { e.SetMember("", "k", "v"); }, "{\"k\": \"v\" }"},
    {"AppendToAListOfLines", "{\"components\": [\n    {\"type\": \"A\"},\n    {\"type\": \"B\",\n     \"x\": 1}]}",
     [](JsonSourceEditor& e) {
         // The last element ends in the middle of a line, yet the new one starts its own line at
         // its siblings' four spaces, and "]}" stays right behind it.
         e.AppendElement("/components", ordered_json{{"type", "C"}});
     },
     "{\"components\": [\n    {\"type\": \"A\"},\n    {\"type\": \"B\",\n     \"x\": 1},\n    {\"type\": \"C\"}]}"},
    {"AddAnObjectAfterOneWrittenOut", "{\n \"p\": {\n  \"Position\": [\n   0,\n   1\n  ]\n }\n}",
     [](JsonSourceEditor& e) {
         // The new list is spread over lines like "Position" beside it: the key two spaces in, its
         // numbers three.
         e.SetMember("/p", "LeftTangent", ordered_json::array({-1, 0}));
     },
     "{\n \"p\": {\n  \"Position\": [\n   0,\n   1\n  ],\n  \"LeftTangent\": [\n   -1,\n   0\n  ]\n }\n}"},
    {"WindowsLineEnds", "{\r\n \"a\": [\r\n  1\r\n ]\r\n}",
     [](JsonSourceEditor& e) { e.SetMember("", "b", ordered_json::array({2})); },
     "{\r\n \"a\": [\r\n  1\r\n ],\r\n \"b\": [\r\n  2\r\n ]\r\n}"},
    {"ByteOrderMark", "\xEF\xBB\xBF{\"a\": 1}", [](JsonSourceEditor& e) { e.Replace("/a", 2); },
     "\xEF\xBB\xBF{\"a\": 2}"},
    {"KeysWithSlashAndTilde", "{\"a/b\": {\"c~d\": 1}}",
     [](JsonSourceEditor& e) { e.Replace(JsonSourceEditor::Child(JsonSourceEditor::Child("", "a/b"), "c~d"), 2); },
     "{\"a/b\": {\"c~d\": 2}}"},
};

class JsonSourceEditTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(JsonSourceEditTest, ChangesOnlyWhatItIsAskedToInTheLayoutAroundIt) {
    JsonSourceEditor editor("test.json", GetParam().before);
    GetParam().edit(editor);
    // The texts are compared whole, so spacing counts: the two spaces before 2.50 must still stand
    // before 0.25.
    EXPECT_EQ(editor.Result(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Edits, JsonSourceEditTest, ::testing::ValuesIn(kEditCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JsonSourceEditorTest, WithoutEditsTheTextStaysAsItWas) {
    const std::string text = "{\"a\" :[1,2] , \"b\":{}}\n\n";
    JsonSourceEditor editor("test.json", text);
    EXPECT_FALSE(editor.Changed());
    EXPECT_EQ(editor.Result(), text);
}

TEST(JsonSourceEditorTest, TextThatIsNoJsonIsRefusedNamingTheFile) {
    try {
        // The list is closed by a brace, so the constructor itself must throw.
        JsonSourceEditor("levels/a.json", "{\"a\": [1, 2}");
        FAIL() << "no error";
    } catch (const engine::GameError& error) {
        EXPECT_TRUE(std::string(error.what()).starts_with("levels/a.json: ")) << error.what();
    }
}

TEST(JsonSourceEditorTest, EditsOfTheSameValueAreAMistake) {
    JsonSourceEditor editor("test.json", "{\"a\": [1, 2]}");
    editor.Replace("/a/0", 5);
    // "/a" encloses "/a/0", which already has an edit, so the two would overlap.
    EXPECT_THROW(editor.Replace("/a", ordered_json::array()), std::logic_error);
    // Replace needs a value that is there; adding a member is SetMember's work.
    EXPECT_THROW(editor.Replace("/b", 1), std::logic_error);
}

}  // namespace
}  // namespace clamber::test
