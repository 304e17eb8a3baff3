/*
 * Checks the translation table against itself and against the scenes. One test compares the
 * English and Russian texts row by row for the same slots and icons; the other scans the scene
 * files as plain text for term keys and asks the loaded table for each.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/localization/Localization.h"
#include "support/Pixels.h"

namespace clamber {
namespace {

using clamber::testing::AssetsFolder;

// A file that cannot be opened gives empty text and no error.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

// What a translation must keep from the English text: its format slots ("{0}") and inline icons ("<sprite=0>").
std::multiset<std::string> Slots(const std::string& text) {
    // Matches "{0}" and "{0:00}" but not "{name}". The multiset ignores order, which a translation
    // may change, but counts repeats.
    static const std::regex slot(R"(\{[0-9]+[^}]*\}|<sprite=[0-9]+>)");
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), slot); it != std::sregex_iterator(); ++it) {
        found.insert(it->str());
    }
    return found;
}

class TermsTableTest : public ::testing::Test {
protected:
    TermsTableTest() {
        const std::string file = AssetsFolder() + "localization/terms.csv";
        engine::Localization::Current().LoadTerms(file);
        rows = engine::ParseCsv(ReadFile(file), file);
    }
    engine::Engine engine;
    std::vector<std::vector<std::string>> rows;
};

TEST_F(TermsTableTest, EveryTermHasBothLanguagesWithTheSameSlots) {
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0], (std::vector<std::string>{"key", "English", "Russian"}));
    for (size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        // Fatal, because the lines below index columns 1 and 2. The row number counts the header
        // as row 1.
        ASSERT_EQ(row.size(), 3u) << "row " << r + 1;
        EXPECT_FALSE(row[1].empty()) << row[0] << ": no English text";
        EXPECT_FALSE(row[2].empty()) << row[0] << ": no Russian text";
        EXPECT_EQ(Slots(row[1]), Slots(row[2])) << row[0] << ": the Russian text drops or adds a slot or an icon";
    }
}

// A scene naming a term the table lacks would show the bare key to the player.
TEST_F(TermsTableTest, EveryTermAScenePicksExists) {
    // The pattern itself contains a bracket followed by a quote, which would end a plain raw
    // string, hence the "re" delimiter.
    static const std::regex term(R"re("_term"\s*:\s*"([^"]*)")re");
    for (const auto& file : std::filesystem::recursive_directory_iterator(AssetsFolder() + "scenes")) {
        if (file.path().extension() != ".json") {
            continue;
        }
        // Kept in a variable because the regex iterators point into it.
        const std::string text = ReadFile(file.path());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), term); it != std::sregex_iterator(); ++it) {
            EXPECT_TRUE(engine::Localization::Current().HasTerm((*it)[1].str()))
                << file.path().string() << ": unknown term \"" << (*it)[1].str() << "\"";
        }
    }
}

}  // namespace
}  // namespace clamber
