/*
 * Runs the whole application once on a written input script and judges the run by its exit code,
 * its log and the data it saved. The script and the saves live in one temporary folder, so the run
 * starts without a stored age. Each line of the script starts with the frame it acts on, so the
 * steps depend on how many frames the loading and the screen changes take.
 */
#include <gtest/gtest.h>

#include <algorithm>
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
    // The stream is a temporary: it is closed at the end of this statement, so the script is
    // complete on disk before the game reads it.
    std::ofstream(script)
        << R"(# Once the loading screen is gone, drag the wheel down by about two and a half entries and let go: it snaps
# onto age 98.
120 down 960 560
121 move 960 620
122 move 960 680
123 move 960 740
124 move 960 800
140 up 960 800
260 press apply
# The menu opens with the winter notice, once: later. Then the settings and back, the shop and back, a roadmap.
500 press later
580 press settings
660 press back
740 press shop
820 press back
900 press levels
980 press jungle
)";
    CommandLine line;
    line.headless = true;
    // Leaves 80 frames after the last press, at frame 980, for the roadmap to open.
    line.frames = 1060;
    line.input = script;
    line.dataDir = (folder.path() / "data").string();
    // Has to exist before the run, whose lines it collects.
    engine::LogCapture log;
    std::ostringstream errors;
    ASSERT_EQ(RunApplication(line, errors), 0) << errors.str();
    EXPECT_EQ(log.Count("Go to AppStateMenu"), 1u);
    // Matched by its beginning, since the rest of the line varies from run to run.
    const auto interactive = std::count_if(log.lines().begin(), log.lines().end(), [](const engine::LogLine& logged) {
        return logged.text.starts_with("Start screen interactive after ");
    });
    EXPECT_EQ(interactive, 1) << "told once a run, though the start screen was shown three times";
    EXPECT_EQ(log.Count("Tracking authorization: no prompt on this platform"), 1u) << "the boot was left";
    // A new serializer reads the folder after the game has ended, so the age must really have been
    // written to disk.
    const YoungModeServiceData stored = BinarySerializer(line.dataDir).Load<YoungModeServiceData>("YoungMode");
    EXPECT_EQ(stored.Age, 98) << "the age the wheel rested on was stored";
}

}  // namespace
}  // namespace clamber::testing
