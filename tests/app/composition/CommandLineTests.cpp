/*
 * Pins down how the command line is parsed, in two halves. One passes a full set of options in a
 * single call and checks the typed value each one ends up as. The other runs a table of unusable
 * arguments, where Parse must throw a GameError whose message matches to the letter. Changing the
 * wording of a message or the limits of an option therefore means changing the table as well.
 */
#include <gtest/gtest.h>

#include "app/composition/CommandLine.h"
#include "engine/core/GameError.h"

namespace clamber {
namespace {

TEST(CommandLineTest, ReadsEveryDevelopmentOption) {
    // The list starts at the first option, without the program's name. --headless stands alone;
    // each of the others takes the argument after it as its value.
    CommandLine line = CommandLine::Parse({"--scene",
                                           "scenes/dev/movement_lab",
                                           "--headless",
                                           "--frames",
                                           "120",
                                           "--screenshot",
                                           "out.png",
                                           "--data-dir",
                                           "/tmp/d",
                                           "--seed",
                                           "42",
                                           "--input",
                                           "taps.input",
                                           "--record",
                                           "run.input",
                                           "--trace",
                                           "Player",
                                           "--now",
                                           "2027-01-05T10:00:00",
                                           "--expect",
                                           "portal",
                                           "--size",
                                           "1080x2340",
                                           "--language",
                                           "Russian"});
    EXPECT_EQ(line.scene, "scenes/dev/movement_lab");
    EXPECT_TRUE(line.headless);
    EXPECT_EQ(line.frames, 120);
    EXPECT_EQ(line.screenshot, "out.png");
    EXPECT_EQ(line.dataDir, "/tmp/d");
    // Unsigned, in line with the 32-bit limit that the rejected seed below runs into.
    EXPECT_EQ(line.seed, 42u);
    EXPECT_EQ(line.input, "taps.input");
    EXPECT_EQ(line.record, "run.input");
    EXPECT_EQ(line.trace, "Player");
    EXPECT_EQ(line.expect, "portal");
    // The text is split at the "x": 1080 becomes the width and 2340 the height.
    EXPECT_EQ(line.size, glm::ivec2(1080, 2340));
    EXPECT_EQ(line.language, "Russian");
    // The text carries no zone, so the result must be of the Local kind with the same civil
    // fields.
    EXPECT_EQ(line.now, engine::DateTime::FromCivil(2027, 1, 5, 10, 0, 0, engine::DateTimeKind::Local));
    // An empty list is valid and leaves the time unset, which is why it can be tested as false.
    EXPECT_FALSE(CommandLine::Parse({}).now) << "without --now the clock starts at the system's time";
}

TEST(CommandLineTest, RejectsWhatItCantUse) {
    // Each row pairs the arguments with the full message. The long --frames number exceeds even 64
    // bits and is reported like a word, while the seed 99999999999 is a proper number above
    // 4294967295 and gets a message of its own. The dates cover a day that doesn't exist (30
    // February), hour 24, a space in place of the "T" and a trailing "Z". The sizes cover a
    // missing side, a width of 0 ("0x100" isn't read as hexadecimal), 9000 above the limit of
    // 8192, and text left over after the height.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "--frames needs a whole number of at least 0, not \"ten\""},
        {{"--frames", "-1"}, "--frames needs a whole number of at least 0, not \"-1\""},
        {{"--frames", "99999999999999999999"},
         "--frames needs a whole number of at least 0, not \"99999999999999999999\""},
        {{"--seed", "99999999999"}, "--seed must fit in 32 bits"},
        {{"--input", ""}, "--input needs a value, not an empty one"},
        {{"--screenshot", ""}, "--screenshot needs a value, not an empty one"},
        {{"--record"}, "--record needs a value"},
        {{"--fly"}, "unknown option \"--fly\""},
        {{"--now"}, "--now needs a value"},
        {{"--expect", "draw"}, "--expect needs win, lose or portal, not \"draw\""},
        {{"--now", "tomorrow"}, "--now needs a local date and time such as 2027-01-05T10:00:00, not \"tomorrow\""},
        {{"--now", "2027-02-30T10:00:00"},
         "--now needs a local date and time such as 2027-01-05T10:00:00, not \"2027-02-30T10:00:00\""},
        {{"--now", "2027-01-05 10:00:00"},
         "--now needs a local date and time such as 2027-01-05T10:00:00, not \"2027-01-05 10:00:00\""},
        {{"--now", "2027-01-05T10:00:00Z"},
         "--now needs a local date and time such as 2027-01-05T10:00:00, not \"2027-01-05T10:00:00Z\""},
        {{"--size", "1080"},
         "--size needs a width and a height in pixels such as 1080x2340 (1 to 8192 each), not \"1080\""},
        {{"--size", "0x100"},
         "--size needs a width and a height in pixels such as 1080x2340 (1 to 8192 each), not \"0x100\""},
        {{"--size", "100x100px"},
         "--size needs a width and a height in pixels such as 1080x2340 (1 to 8192 each), not \"100x100px\""},
        {{"--size", "9000x100"},
         "--size needs a width and a height in pixels such as 1080x2340 (1 to 8192 each), not \"9000x100\""},
        {{"--now", "2027-01-05T24:00:00"},
         "--now needs a local date and time such as 2027-01-05T10:00:00, not \"2027-01-05T24:00:00\""},
        {{"--size", "x2340"},
         "--size needs a width and a height in pixels such as 1080x2340 (1 to 8192 each), not \"x2340\""},
        {{"--size", "0x10"},
         "--size needs a width and a height in pixels such as 1080x2340 (1 to 8192 each), not \"0x10\""},
        {{"--size", "10x10x"},
         "--size needs a width and a height in pixels such as 1080x2340 (1 to 8192 each), not \"10x10x\""},
        {{"--language"}, "--language needs a value"},
    };
    // All rows run in one test, so a failing row must not stop the ones after it.
    for (const auto& [arguments, message] : cases) {
        try {
            CommandLine::Parse(arguments);
            // Reached only when Parse accepted the arguments. ADD_FAILURE lets the loop go on
            // where FAIL would return; it prints just the option, which several rows share.
            ADD_FAILURE() << arguments[0];
        } catch (const engine::GameError& error) {
            // Compares the characters of the two C strings, where EXPECT_EQ would compare their
            // addresses. An exception of an unrelated type isn't caught here and ends the test.
            EXPECT_STREQ(error.what(), message);
        }
    }
}

}  // namespace
}  // namespace clamber
