#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "PlayerJourney.h"
#include "app/composition/Application.h"
#include "engine/ui/UiPressLocator.h"
#include "meta/YoungModeServiceData.h"
#include "platform/YoungModeService.h"
#include "support/TemporaryFolder.h"
#include "ui/framework/IStartScreen.h"
#include "ui/menu/AgeOption.h"
#include "ui/menu/SnapScrolling.h"

namespace clamber::testing {
namespace {

using FirstRunJourney = PlayerJourney;

// A new player is asked their age on a wheel; the age they turn it to is kept and the menu opens.
TEST_F(FirstRunJourney, TheAgeTurnedOnTheWheelIsKeptAndTheStartScreenOpens) {
    Boot();
    EXPECT_EQ(AppState(), "AppStateBoot");
    // Once the screen has faded in, the wheel stands on its empty entry: there is nothing to apply yet.
    RunFrames(30);
    EXPECT_EQ(engine::UiPressLocator::Locate("apply").problem, "not interactable");

    // Two and a half entries down: the wheel comes to rest on 98.
    Drag("viewport", {0, 240});
    RunFrames(60);
    const AgeOption* chosen = Find<SnapScrolling>().GetCurrentElement();
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->Age(), 98);
    Press("apply");

    RunUntil([this] { return ScreenIs<IStartScreen>(); }, "the start screen");
    EXPECT_EQ(Saves().Load<YoungModeServiceData>(YoungModeService::Filename).Age, 98);
    EXPECT_EQ(Transitions(), (std::vector<std::string>{"Go to AppStateBoot", "Go to AppStateMenu"}));
    // Once, the winter roadmap is announced over the start screen; after "later" the menu is the player's.
    Press("later");
    WaitForPressable("play");
}

// The same first run as the executable plays it from an input script of press lines.
TEST(FirstRunScriptJourney, TheExecutablePlaysTheFirstRunFromItsScriptToTheStartScreen) {
    TemporaryFolder folder;
    const std::string script = (folder.path() / "first_run.input").string();
    // The wheel is dragged by window pixels (it has no button to press); the rest are presses by name. The last
    // one fails the run unless the start screen's settings button is there to press.
    std::ofstream(script) << R"(120 down 960 560
121 move 960 620
122 move 960 680
123 move 960 740
124 move 960 800
140 up 960 800
260 press apply
500 press later
580 press settings
)";
    CommandLine line;
    line.headless = true;
    line.frames = 600;
    line.input = script;
    line.dataDir = (folder.path() / "data").string();
    engine::LogCapture log;
    std::ostringstream errors;
    ASSERT_EQ(RunApplication(line, errors), 0) << errors.str();
    EXPECT_EQ(log.Count("Go to AppStateMenu"), 1u);
    EXPECT_EQ(BinarySerializer(line.dataDir).Load<YoungModeServiceData>(YoungModeService::Filename).Age, 98);
}

}  // namespace
}  // namespace clamber::testing
