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
    Press("levels");
    Press("jungle");
    Press("level_1");
    RunUntil([this] { return ScreenIs<IMainGameModeScreen>(); }, "the HUD");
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
    EXPECT_THROW(Find<GameSceneInstaller>(true), std::runtime_error) << "the level is unloaded";
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the menu runs at full speed";
    EXPECT_EQ(SavedStars("Jungle", 0), StarsCount::Zero);
    WaitForPressable("play");
}

}  // namespace
}  // namespace clamber::testing
