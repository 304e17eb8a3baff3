#include <string>
#include <vector>

#include "GameJourney.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/Time.h"
#include "level/runtime/IMainGameMode.h"
#include "level/services/IIngameTutorialService.h"
#include "meta/Tutorial.h"
#include "platform/ISettingsService.h"

namespace clamber::testing {
namespace {

using Lines_ = std::vector<std::string>;
using CheckPointState = IMainGameMode::ECheckPointState;

class InLevelJourneyTest : public GameJourney {
protected:
    void Pause() {
        Screen<MainGameModeScreenDouble>().back.OnNext();
        RunUntil([this] { return ScreenIs<IPauseScreen>(); }, "the pause");
    }
    bool Sound() { return Resolve<ISettingsService>()->SoundEnabled().Value(); }
};

// A tutorial trigger freezes and silences the level behind its popup, which gets the tutorial's asset, loaded for
// this stay only; closing it plays on.
TEST_F(InLevelJourneyTest, ATutorialIsShownInItsPopupOverTheFrozenLevel) {
    BootToMenu();
    StartLevelFromMenu("Jungle", 2);
    LevelScope().Resolve<IIngameTutorialService>()->TriggerTutorial("jump");
    RunUntil([this] { return GameState() == "GameStateTutorial" && Settled(); }, "the tutorial");
    auto& popup = Popup<TutorialPopupDouble>();
    ASSERT_NE(popup.tutorial, nullptr);
    EXPECT_EQ(popup.tutorial->TutorialSteps().at(0).Text(), "tutorial_jump");
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(Sound());

    popup.closed.OnNext();
    RunUntil([this] { return GameState() == "GameStatePlaying" && Settled(); }, "the level again");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(Sound());
    EXPECT_EQ(Lines("[Popup] "), (Lines_{"[Popup] Show ITutorialPopup", "[Popup] Hide ITutorialPopup"}));
    EXPECT_FALSE(Engine().GetSystem<engine::ContentSystem>()->IsLoaded("data/tutorials/jump"))
        << "the tutorial is released with the stay (and its popup's scene)";
}

// A marker naming a tutorial the game doesn't have is logged and the run goes on: the level is never left frozen.
TEST_F(InLevelJourneyTest, AnUnknownTutorialLeavesTheRunPlaying) {
    BootToMenu();
    StartLevelFromMenu("Jungle", 2);
    LevelScope().Resolve<IIngameTutorialService>()->TriggerTutorial("no_such_tutorial");
    RunFrames(10);
    EXPECT_EQ(GameState(), "GameStatePlaying");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(Sound());
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Can't find tutorial with tag no_such_tutorial; the level plays on"));
    PlayToWin();
    RunUntil([this] { return GameState() == "GameStateWin"; }, "the win");
}

// The HUD's shop freezes the level and sells boosters for the running player; closing it plays on.
TEST_F(InLevelJourneyTest, TheShopActsOnTheRunningLevel) {
    BootToMenu();
    StartLevelFromMenu("Jungle", 2);
    Screen<MainGameModeScreenDouble>().shop.OnNext();
    RunUntil([this] { return ScreenIs<IIngameShopScreen>(); }, "the shop");
    EXPECT_EQ(Screen<IngameShopScreenDouble>().effects, &Level().PlayerEffects());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Screen<IngameShopScreenDouble>().close.OnNext();
    RunUntil([this] { return ScreenIs<IMainGameModeScreen>(); }, "the HUD");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// The pause keeps the player's own sound setting: off stays off, on comes back on.
TEST_F(InLevelJourneyTest, ThePauseGivesBackTheSoundAsItWas) {
    BootToMenu();
    StartLevelFromMenu("Jungle", 2);
    for (bool sound : {false, true}) {
        Resolve<ISettingsService>()->SoundEnabled().SetValue(sound);
        Pause();
        EXPECT_FALSE(Sound());
        Screen<PauseScreenDouble>().continueButton.OnNext();
        RunUntil([this] { return ScreenIs<IMainGameModeScreen>(); }, "the HUD");
        EXPECT_EQ(Sound(), sound);
    }
}

// The pause's checkpoint button: with a checkpoint only reached, the offer (whose way on without saving is the lose
// screen); with one confirmed, a restart from it. Its restart starts the level again from scratch.
TEST_F(InLevelJourneyTest, ThePausesButtonsLeadWhereTheCheckpointAllows) {
    BootToMenu();
    StartLevelFromMenu("Jungle", 2);
    StartRun();
    RunUntil([this] { return Level().CheckPointState().Value() == CheckPointState::Available; }, "the checkpoint");
    Pause();
    EXPECT_EQ(Screen<PauseScreenDouble>().checkPointEnabled, true);
    Screen<PauseScreenDouble>().checkPoint.OnNext();
    RunUntil([this] { return ScreenIs<ICheckPointScreen>(); }, "the offer");
    Screen<CheckPointScreenDouble>().continueButton.OnNext();
    RunUntil([this] { return ScreenIs<ILoseScreen>(); }, "the lose screen, not the pause");

    Screen<LoseScreenDouble>().checkPoint.OnNext();
    RunUntil([this] { return ScreenIs<ICheckPointScreen>(); }, "the offer again");
    Screen<CheckPointScreenDouble>().save.OnNext();
    RunUntil([this] { return ScreenIs<IMainGameModeScreen>(); }, "the HUD");
    EXPECT_EQ(Level().CheckPointState().Value(), CheckPointState::Confirmed);

    ClearLog();
    Pause();
    Screen<PauseScreenDouble>().checkPoint.OnNext();
    RunUntil([this] { return ScreenIs<IMainGameModeScreen>(); }, "the HUD after the restart from the checkpoint");
    EXPECT_EQ(Transitions(), (Lines_{"Go to GameStatePause"})) << "the restart is a try, and logs nothing";
    EXPECT_NEAR(PlayerX(), -13.0f, 1e-4f);

    Pause();
    Screen<PauseScreenDouble>().restart.OnNext();
    RunUntil([this] { return ScreenIs<IMainGameModeScreen>(); }, "the HUD after the restart");
    EXPECT_EQ(Level().CheckPointState().Value(), CheckPointState::Nome);
    EXPECT_NEAR(PlayerX(), 0.0f, 1e-4f) << "from the level's start";
}

}  // namespace
}  // namespace clamber::testing
