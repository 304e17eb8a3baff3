#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/composition/Application.h"
#include "engine/core/Log.h"
#include "meta/BinarySerializer.h"
#include "meta/YoungModeServiceData.h"
#include "support/TemporaryFolder.h"

namespace clamber::testing {
namespace {

// The game itself, headless at 1920x1080, played by a script as a player would: the age wheel turned and
// applied, then the menu's buttons pressed.
TEST(MenuJourneyTest, AFirstRunTurnsTheAgeWheelAppliesAndWalksTheMenu) {
    TemporaryFolder folder;
    const std::string script = (folder.path() / "journey.input").string();
    std::ofstream(script) << R"(# Drag the wheel down by about two and a half entries and let go: it snaps onto age 98.
10 down 960 560
11 move 960 620
12 move 960 680
13 move 960 740
14 move 960 800
30 up 960 800
150 press apply
# The menu opens with the winter notice, once: later. Then the settings and back, the shop and back.
400 press later
480 press settings
560 press back
640 press shop
720 press back
800 press levels
880 press jungle
)";
    CommandLine line;
    line.headless = true;
    line.frames = 960;
    line.input = script;
    line.dataDir = (folder.path() / "data").string();
    engine::LogCapture log;
    std::ostringstream errors;
    ASSERT_EQ(RunApplication(line, errors), 0) << errors.str();
    EXPECT_EQ(log.Count("Go to AppStateMenu"), 1u);
    EXPECT_EQ(log.Count("Tracking authorization: no prompt on this platform"), 1u) << "the boot was left";
    const YoungModeServiceData stored = BinarySerializer(line.dataDir).Load<YoungModeServiceData>("YoungMode");
    EXPECT_EQ(stored.Age, 98) << "the age the wheel rested on was stored";
}

}  // namespace
}  // namespace clamber::testing
