#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "app/composition/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace clamber {
namespace {

// Options that can't work end the run with 1 and a message before its first frame, not after a long run.
TEST(ApplicationTest, OptionsThatCantWorkFailBeforeTheFirstFrame) {
    const std::string scratch = ::testing::TempDir() + "clamber_application_test";
    std::filesystem::create_directories(scratch);
    struct Case {
        const char* name;
        CommandLine line;
        std::string message;
    };
    auto headless = [](auto configure) {
        CommandLine line;
        line.headless = true;
        line.frames = 3;
        line.scene = "scenes/dev/sample";
        configure(line);
        return line;
    };
    const std::string inputFolder = std::string(CLAMBER_SOURCE_DIR) + "/assets";
    const Case cases[] = {
        {"input folder", headless([&](CommandLine& l) { l.input = inputFolder; }),
         "clamber: " + inputFolder + ": is a folder, not an input script\n"},
        {"screenshot into a missing folder", headless([&](CommandLine& l) { l.screenshot = scratch + "/none/a.png"; }),
         "clamber: --screenshot " + scratch + "/none/a.png: the folder \"" + scratch + "/none\" doesn't exist\n"},
        {"screenshot onto a folder", headless([&](CommandLine& l) { l.screenshot = scratch; }),
         "clamber: --screenshot " + scratch + ": is a folder, not a file\n"},
        {"recording onto a folder", headless([&](CommandLine& l) { l.record = scratch; }),
         "clamber: --record " + scratch + ": is a folder, not a file to record into\n"},
        {"recording into a missing folder", headless([&](CommandLine& l) { l.record = scratch + "/none/a.input"; }),
         "clamber: --record " + scratch + "/none/a.input: the folder \"" + scratch + "/none\" doesn't exist\n"},
        {"trace of nobody", headless([](CommandLine& l) { l.trace = "Nobody"; }),
         "clamber: --trace Nobody: no object of that name in scenes/dev/sample\n"},
        {"unknown language", headless([](CommandLine& l) { l.language = "Klingon"; }),
         "clamber: --language Klingon: the terms have English, Russian\n"},
    };
    for (const Case& c : cases) {
        std::ostringstream errors;
        EXPECT_EQ(RunApplication(c.line, errors), 1) << c.name;
        EXPECT_EQ(errors.str(), c.message) << c.name;
        EXPECT_EQ(engine::Time::frameCount(), 0) << c.name << ": refused at once";
    }
}

// A portrait phone's picture: the screenshot takes the size asked for.
TEST(ApplicationTest, AScreenshotHasTheSizeAskedFor) {
    const std::string file = ::testing::TempDir() + "clamber_sized_screenshot.png";
    CommandLine line;
    line.headless = true;
    line.frames = 2;
    line.scene = "scenes/dev/sample";
    line.screenshot = file;
    line.size = glm::ivec2(108, 234);
    std::ostringstream errors;
    ASSERT_EQ(RunApplication(line, errors), 0) << errors.str();
    // A PNG's header chunk holds the width and the height as big-endian 32-bit numbers from byte 16 on.
    std::ifstream png(file, std::ios::binary);
    unsigned char header[24] = {};
    png.read(reinterpret_cast<char*>(header), sizeof header);
    auto at = [&](int offset) {
        return (header[offset] << 24) | (header[offset + 1] << 16) | (header[offset + 2] << 8) | header[offset + 3];
    };
    EXPECT_EQ(at(16), 108);
    EXPECT_EQ(at(20), 234);
}

TEST(ApplicationTest, ATraceOfAnObjectInTheSceneRuns) {
    CommandLine line;
    line.headless = true;
    line.frames = 2;
    line.scene = "scenes/dev/movement_lab";
    line.trace = "Player";
    std::ostringstream errors;
    EXPECT_EQ(RunApplication(line, errors), 0) << errors.str();
    EXPECT_EQ(engine::Time::frameCount(), 2);
}

// The character lab's real player runs, jumps, turns round in the air and climbs under a scripted run.
TEST(ApplicationTest, TheCharacterLabPlaysAScriptedRun) {
    CommandLine line;
    line.headless = true;
    line.frames = 420;
    line.scene = "scenes/dev/character_lab";
    line.input = std::string(CLAMBER_SOURCE_DIR) + "/tests/fixtures/player/lab_run.txt";
    engine::LogCapture log;
    std::ostringstream errors;
    EXPECT_EQ(RunApplication(line, errors), 0) << errors.str();
    for (const char* state : {"PlayerStateWalking", "PlayerStateJumping", "PlayerStateClimbing"}) {
        EXPECT_GT(log.Count(std::string("Go to state ") + state), 0u) << state;
    }
    for (const engine::LogLine& entry : log.lines()) {
        EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.text;
    }
}

// The character lab's player traced through a scripted run.
CommandLine TracedLabRun(const std::string& input) {
    CommandLine line;
    line.headless = true;
    line.frames = 420;
    line.scene = "scenes/dev/character_lab";
    line.input = input;
    line.trace = "Player";
    return line;
}

std::string TraceOf(const CommandLine& line) {
    std::ostringstream trace;
    std::ostringstream errors;
    EXPECT_EQ(RunApplication(line, errors, trace), 0) << errors.str();
    return trace.str();
}

uint64_t Fnv1a(const std::string& text) {
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    return hash;
}

// Where two traces part, for the failure message.
std::string FirstDifference(const std::string& a, const std::string& b) {
    std::istringstream left(a);
    std::istringstream right(b);
    std::string x;
    std::string y;
    for (int line = 1;; ++line) {
        bool more = static_cast<bool>(std::getline(left, x));
        if (more != static_cast<bool>(std::getline(right, y))) {
            return "one trace ends at line " + std::to_string(line);
        }
        if (!more) {
            return "none";
        }
        if (x != y) {
            return "line " + std::to_string(line) + ":\n  " + x + "\n  " + y;
        }
    }
}

void ExpectSameTrace(const std::string& first, const std::string& second, const char* what) {
    EXPECT_EQ(Fnv1a(first), Fnv1a(second)) << what << ": the traces part at " << FirstDifference(first, second);
}

const std::string kLabRun = std::string(CLAMBER_SOURCE_DIR) + "/tests/fixtures/player/lab_run.txt";

// Every step of the run repeats in a fresh engine: nothing in it depends on the clock, on addresses or on
// what an earlier run in the process left behind.
TEST(ApplicationTest, TheSameSceneSeedAndInputGiveTheSameTrace) {
    for (std::optional<uint32_t> seed : {std::optional<uint32_t>(), std::optional<uint32_t>(7)}) {
        CommandLine line = TracedLabRun(kLabRun);
        line.seed = seed;
        const std::string first = TraceOf(line);
        const std::string second = TraceOf(line);
        ASSERT_NE(first.find("\"step\":"), std::string::npos) << "the run traced nothing";
        ExpectSameTrace(first, second, seed ? "seeded" : "unseeded");
    }
}

// A run that names no seed starts from the default one, not from where an earlier run in the process left the
// generator.
TEST(ApplicationTest, ARunThatNamesNoSeedStartsFromTheDefaultSeed) {
    CommandLine line;
    line.headless = true;
    line.frames = 2;
    line.scene = "scenes/dev/movement_lab";
    float after[2] = {};
    for (float& draw : after) {
        std::ostringstream errors;
        ASSERT_EQ(RunApplication(line, errors), 0) << errors.str();
        draw = engine::Random::value();
    }
    EXPECT_EQ(after[0], after[1]) << "the second run went on from the first run's generator";
}

// --now sets the game's clock for the whole run; without it the clock starts at the system's time.
TEST(ApplicationTest, TheGameClockStartsWhereTheCommandLineSays) {
    CommandLine line;
    line.headless = true;
    line.frames = 1;
    line.scene = "scenes/dev/sample";
    line.now = engine::DateTime::FromCivil(2027, 1, 5, 10, 0, 0, engine::DateTimeKind::Local);
    engine::LogCapture log;
    std::ostringstream errors;
    ASSERT_EQ(RunApplication(line, errors), 0) << errors.str();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Game clock: 2027-01-05T10:00:00.0000000"));
}

// A run recorded while it plays a script replays, from the recording alone, to the same trace.
TEST(ApplicationTest, ARecordedRunReplaysToTheSameTrace) {
    const std::string scratch = ::testing::TempDir() + "clamber_application_test";
    std::filesystem::create_directories(scratch);
    const std::string recording = scratch + "/lab_run.recorded";
    std::filesystem::remove(recording);

    CommandLine recorded = TracedLabRun(kLabRun);
    recorded.record = recording;
    const std::string original = TraceOf(recorded);
    ASSERT_TRUE(std::filesystem::exists(recording));
    EXPECT_FALSE(std::filesystem::exists(recording + ".tmp"));
    std::stringstream text;
    text << std::ifstream(recording).rdbuf();
    EXPECT_NE(text.str().find(" down "), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("# 420 frames"), std::string::npos) << text.str();

    const std::string replayed = TraceOf(TracedLabRun(recording));
    ExpectSameTrace(original, replayed, "replay");
}

}  // namespace
}  // namespace clamber
