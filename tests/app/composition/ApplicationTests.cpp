#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/composition/Application.h"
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
        {"trace of nobody", headless([](CommandLine& l) { l.trace = "Nobody"; }),
         "clamber: --trace Nobody: no object of that name in scenes/dev/sample\n"},
    };
    for (const Case& c : cases) {
        std::ostringstream errors;
        EXPECT_EQ(RunApplication(c.line, errors), 1) << c.name;
        EXPECT_EQ(errors.str(), c.message) << c.name;
        EXPECT_EQ(engine::Time::frameCount(), 0) << c.name << ": refused at once";
    }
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

}  // namespace
}  // namespace clamber
