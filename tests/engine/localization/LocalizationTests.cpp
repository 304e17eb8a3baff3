/*
 * Checks how a loaded term table is looked up, how the language is switched and how malformed
 * tables are refused. The fixture builds an Engine, loads a three-term table into the current
 * Localization and selects English, so each test starts from the same terms. The tests then
 * translate keys or switch languages, and count the change notices and captured log lines that
 * follow.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameError.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"

namespace engine {
namespace {

class LocalizationTest : public ::testing::Test {
protected:
    LocalizationTest() {
        // The rows cover a plain term, a quoted field with a comma and doubled quotes inside, and
        // a term whose Russian cell is empty.
        localization.LoadTermsText(
            "key,English,Russian\nOn,On,Вкл\n\"greeting\",\"Hello, \"\"friend\"\"\",Привет\nonly_en,Only,\n",
            "terms.csv");
        localization.SetCurrentLanguage("English");
    }
    Engine engine;
    Localization& localization = Localization::Current();
};

TEST_F(LocalizationTest, TranslatesInTheCurrentLanguageAndNotifiesChanges) {
    int changes = 0;
    Disposable subscription = localization.OnLanguageChanged().Subscribe([&](const Unit&) { ++changes; });
    EXPECT_EQ(localization.Translate("greeting"), "Hello, \"friend\"");
    localization.SetCurrentLanguage("Russian");
    localization.SetCurrentLanguage("Russian");
    EXPECT_EQ(changes, 1) << "setting the same language again is no change";
    EXPECT_EQ(localization.Translate("On"), "Вкл");
    LogCapture log;
    // An unknown language leaves Russian selected and costs one log line.
    localization.SetCurrentLanguage("Klingon");
    EXPECT_EQ(localization.CurrentLanguage(), "Russian");
    EXPECT_EQ(log.lines().size(), 1u);
    subscription.Dispose();
}

TEST_F(LocalizationTest, AMissingTermShowsItselfWithOneWarning) {
    LogCapture log;
    EXPECT_EQ(localization.Translate("nowhere"), "nowhere");
    EXPECT_EQ(localization.Translate("nowhere"), "nowhere");
    localization.SetCurrentLanguage("Russian");
    EXPECT_EQ(localization.Translate("only_en"), "only_en") << "an empty cell counts as missing";
    // Three failed lookups give two lines: the repeat of "nowhere" stays silent, and "only_en"
    // warns once in Russian.
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No translation of \"nowhere\" in English"));
}

TEST_F(LocalizationTest, MalformedTablesAreRefusedAndTheOldOneKept) {
    const std::pair<const char*, const char*> cases[] = {
        {"term,English\n", "bad.csv:1: expected a header \"key,<language>,…\""},
        {"key,English\na,b,c\n", "bad.csv: row 2 (\"a\") has 3 fields, the header 2"},
        {"key,English\na,\"open\nb,c\nd,e\n", "bad.csv:2: a quoted field never ends"},
        {"key,English\na,b\na,c\n", "bad.csv: duplicate key \"a\""},
    };
    for (const auto& [text, message] : cases) {
        try {
            localization.LoadTermsText(text, "bad.csv");
            ADD_FAILURE() << text;
        } catch (const GameError& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
    EXPECT_EQ(localization.Translate("On"), "On");
}

}  // namespace
}  // namespace engine
