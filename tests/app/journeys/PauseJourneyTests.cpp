#include <string>
#include <vector>

#include "PlayerJourney.h"
#include "engine/core/Time.h"
#include "level/runtime/GameSceneInstaller.h"
#include "level/runtime/IMainGameModeScreen.h"
#include "ui/framework/IPauseScreen.h"
#include "ui/framework/IStartScreen.h"

namespace clamber::testing {
namespace {

using PauseJourney = PlayerJourney;

// A run paused from the HUD stands still behind the pause screen; its menu button leaves the level for the start
// screen, and nothing of the run is kept.
TEST_F(PauseJourney, APausedRunStandsStillAndItsMenuButtonLeavesForTheStartScreen) {
    BootToMenu();
    StartLevelFromItsCard("jungle", 1);
    Press("touch");
    RunFrames(30);

    Press("back");
    RunUntil([this] { return ScreenIs<IPauseScreen>(); }, "the pause screen");
    const float pausedAt = PlayerX();
    RunFrames(30);
    EXPECT_EQ(PlayerX(), pausedAt) << "the level stands still behind the pause screen";
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);

    Press("menu");
    RunUntil([this] { return ScreenIs<IStartScreen>(); }, "the start screen");
    EXPECT_EQ(AppState(), "AppStateMenu");
    // The menu is asked for from the pause; leaving the level then empties its machine.
    const std::vector<std::string> transitions = Transitions();
    ASSERT_GE(transitions.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(transitions.end() - 3, transitions.end()),
              (std::vector<std::string>{"Go to GameStatePause", "Go to AppStateMenu", "Go to EmptyState"}));
    EXPECT_THROW(Find<GameSceneInstaller>(true), std::runtime_error) << "the level is unloaded";
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the menu runs at full speed";
    EXPECT_EQ(SavedStars("Jungle", 0), StarsCount::Zero);
    WaitForPressable("play");
}

}  // namespace
}  // namespace clamber::testing
