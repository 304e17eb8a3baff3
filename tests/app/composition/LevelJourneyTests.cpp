/*
 * Plays whole levels in the headless game and checks what the screens are given, what is saved and
 * which state changes are logged. A journey boots to the menu, enters a level and presses buttons
 * by firing the screen doubles' events, running frames after a press until the expected screen or
 * state is up. Leaving a level takes the app back to AppStateMenu, unloads the level and must
 * restore the time scale and sound that a popup or pause had changed. Expected transition lists
 * start at the latest ClearLog(), so the place of that call is part of the check.
 */
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "GameJourney.h"
#include "app/states/AppStateMenu.h"
#include "common/IGameScenesProvider.h"
#include "common/IPaymentService.h"
#include "engine/core/Time.h"
#include "level/runtime/GameSceneInstaller.h"
#include "level/runtime/IMainGameMode.h"
#include "level/runtime/StandaloneLevelOverlay.h"
#include "level/services/ILevelCoinsService.h"
#include "meta/IMoneyLevelProgressService.h"
#include "meta/ITutorialCompletionService.h"
#include "meta/MoneyLevelProgressServiceData.h"
#include "meta/TutorialCompletionServiceData.h"
#include "meta/WalkthroughServiceData.h"
#include "platform/ISettingsService.h"

namespace clamber::testing {
namespace {

using Lines_ = std::vector<std::string>;

class LevelJourneyTest : public GameJourney {
protected:
    int32_t Coins() { return Resolve<IPaymentService>()->GetCurrency(ECurrencyType::Coins).Value(); }
};

// The first play goes through the first tutorial to "Jungle" 1. Winning it rates it, pays for it and stores the
// progress; continuing presents the new skin of that level, whose popup leads to the skin shop in the menu.
TEST_F(LevelJourneyTest, JungleOneWonIsRatedAndPaidAndPresentsANewSkin) {
    BootToMenu();
    Screen<StartScreenDouble>().startGame.OnNext();
    RunUntil([this] { return ScreenIs<IFirstTutorialScreen>(); }, "the first tutorial");
    EXPECT_TRUE(Resolve<ITutorialCompletionService>()->IsNotified().Value());
    Screen<FirstTutorialScreenDouble>().start.OnNext();
    RunUntil([this] { return ScreenIs<IMainGameModeScreen>(); }, "the HUD");
    EXPECT_EQ(Resolve<IGameScenesProvider>()->CurrentRoadmap(), "Jungle");
    EXPECT_EQ(Resolve<IGameScenesProvider>()->CurrentLevel(), 1);
    EXPECT_EQ(Screen<MainGameModeScreenDouble>().game, &Level());
    EXPECT_EQ(Screen<MainGameModeScreenDouble>().timerEnabled, true);
    EXPECT_EQ(Screen<MainGameModeScreenDouble>().shopEnabled, true);
    // The stored level counts from zero while CurrentLevel() counts from one, so level 1 of
    // "Jungle" is saved as 0. SavedStars() below takes the same zero-based number.
    EXPECT_EQ(Saves().Load<WalkthroughServiceData>("Walkthrough"), (WalkthroughServiceData{"Jungle", 0}));
    EXPECT_FALSE(Find<GameSceneInstaller>().IsStandalone()) << "the level's scope is a child of the root scope";
    EXPECT_FALSE(Find<StandaloneLevelOverlay>(true).gameObject().activeSelf()) << "its standalone objects are off";

    PlayToWin();
    auto& win = Screen<WinScreenDouble>();
    EXPECT_EQ(win.stars, StarsCount::Three);
    // The time is optional: value_or(0) turns a missing one into 0, which fails this check instead
    // of throwing. The expected 7.417 lies under the three-star limit of 8.0, which is why the
    // rating above is three stars.
    EXPECT_NEAR(win.time.value_or(0), 7.417f, 0.01f);
    EXPECT_EQ(win.threeStarTime, 8.0f);
    EXPECT_EQ(win.twoStarTime, 12.0f);
    EXPECT_EQ(win.level, 1);
    EXPECT_EQ(win.money, 0) << "the balance before this win";
    EXPECT_EQ(win.reward, 3) << "the level's coins";
    EXPECT_EQ(win.bonusReward, 3) << "three stars more than before";
    EXPECT_EQ(SavedStars("Jungle", 0), StarsCount::Three);
    EXPECT_EQ(SavedCoins(), 6) << "three coins and three stars";
    EXPECT_EQ(Saves().Load<TutorialCompletionServiceData>("TutorialCompletion"),
              (TutorialCompletionServiceData{true, true}));
    EXPECT_EQ(SavedAchievement("achievement_first_win"), 1);
    EXPECT_EQ(SavedAchievement("achievement_coins_500"), 3) << "the coins picked up, not the stars' bonus";
    EXPECT_EQ(SavedAchievement("achievement_stars_20"), 3);

    // The same rating again: no bonus, and the coins with the time's stars are paid again.
    win.back.OnNext();
    PlayToWin();
    EXPECT_EQ(Screen<WinScreenDouble>().bonusReward, 0);
    EXPECT_EQ(Screen<WinScreenDouble>().money, 6);
    EXPECT_EQ(Screen<WinScreenDouble>().reward, 3);
    // The balance goes from 6 to 12: three coins plus three for the stars of this run's time.
    // bonusReward is still 0, because it counts only the stars gained over the earlier rating.
    EXPECT_EQ(SavedCoins(), 12);
    EXPECT_EQ(SavedStars("Jungle", 0), StarsCount::Three);

    // Drops the lines logged by the boot and both plays, so the lists checked at the end hold only
    // the way from the continue button to the shop.
    ClearLog();
    Screen<WinScreenDouble>().continueButton.OnNext();
    // The state's name alone doesn't tell that its transition has ended, so the wait also asks for
    // Settled() before the popup is looked at.
    RunUntil([&] { return GameState() == "GameStateNewSkin" && Settled(); }, "the new skin");
    EXPECT_TRUE(Popup<NewSkinPopupDouble>().shown);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the level is frozen behind the popup";
    Popup<NewSkinPopupDouble>().closed.OnNext();
    RunUntil([this] { return ScreenIs<IShopScreen>(); }, "the skin shop");
    EXPECT_EQ(AppState(), "AppStateMenu");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(Resolve<IGameScenesProvider>()->CurrentContext(), nullptr) << "the level is unloaded";
    // One close of the popup leads through the whole exit, with no further press: the app goes to
    // its menu state, then EmptyState follows. The order of these entries is checked too.
    EXPECT_EQ(Transitions(), (Lines_{"Go to GameStateNewSkin", "Go to AppStateMenu", "Go to EmptyState"}));
    EXPECT_EQ(Lines("[Popup] "), (Lines_{"[Popup] Show INewSkinPopup", "[Popup] Hide INewSkinPopup"}));
}

// A pause freezes and silences the level; its back button leaves for the start screen, also when pressed while
// the pause screen is still showing (the leaving waits for the pause to be entered).
TEST_F(LevelJourneyTest, PauseBackLeavesForTheStartScreenEvenDuringThePausesShow) {
    // Both passes must end alike; they differ only in whether the back button is pressed before or
    // after the pause has been entered.
    for (bool duringTheShow : {false, true}) {
        SCOPED_TRACE(duringTheShow ? "back during the pause screen's show" : "back once paused");
        Relaunch();
        BootToMenu();
        StartLevelFromMenu("Jungle", 2);
        Screen<MainGameModeScreenDouble>().back.OnNext();
        if (duringTheShow) {
            // While the pause is being entered, GameState() still names the playing state, so an
            // unsettled GameStatePlaying marks the time in which the pause screen is shown.
            RunUntil([this] { return GameState() == "GameStatePlaying" && !Settled(); }, "the pause's entry");
            RunFrames(2);
            // If the show were already over, this pass would only repeat the other one, so the
            // test stops here instead of passing without having tried the early press.
            ASSERT_FALSE(Settled()) << "the pause screen is still showing";
        } else {
            RunUntil([this] { return ScreenIs<IPauseScreen>(); }, "the pause screen");
            EXPECT_EQ(engine::Time::timeScale(), 0.0f);
            EXPECT_FALSE(Resolve<ISettingsService>()->SoundEnabled().Value());
            EXPECT_EQ(Screen<PauseScreenDouble>().checkPointEnabled, false);
        }
        // Clearing after the pause was asked for keeps its own transition out of the log, so both
        // passes can expect the same two entries.
        ClearLog();
        // The pause state subscribed to its screen's buttons before the show began.
        Find<PauseScreenDouble>().back.OnNext();
        RunUntil([this] { return ScreenIs<IStartScreen>(); }, "the start screen");
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_TRUE(Resolve<ISettingsService>()->SoundEnabled().Value()) << "the sound as it was";
        EXPECT_EQ(Resolve<IGameScenesProvider>()->CurrentContext(), nullptr);
        EXPECT_EQ(Transitions(), (Lines_{"Go to AppStateMenu", "Go to EmptyState"}));
        // An early press must wait for its turn; a refused state change would leave a line with
        // this prefix.
        EXPECT_TRUE(Lines("Can't go to state").empty());
    }
}

}  // namespace
}  // namespace clamber::testing
