#include <filesystem>
#include <string>
#include <vector>

#include "GameJourney.h"
#include "common/IGameScenesProvider.h"
#include "engine/core/Time.h"
#include "level/runtime/IMainGameMode.h"
#include "level/runtime/MainGameMode.h"
#include "level/services/ILevelCoinsService.h"
#include "meta/LevelMetaData.h"
#include "platform/HouseAdCard.h"
#include "platform/HouseAdMediation.h"
#include "platform/ISettingsService.h"

namespace clamber::testing {
namespace {

using Lines_ = std::vector<std::string>;
using CheckPointState = IMainGameMode::ECheckPointState;

class CheckPointJourneyTest : public GameJourney {
protected:
    // From a run that died past the checkpoint, to the checkpoint's offer.
    void LoseAndGoToTheOffer() {
        PlayToLose();
        EXPECT_EQ(Screen<LoseScreenDouble>().checkPointState, true);
        Screen<LoseScreenDouble>().checkPoint.OnNext();
        RunUntil([this] { return ScreenIs<ICheckPointScreen>(); }, "the checkpoint's offer");
    }
    AdvertisementStatus WatchAd() {
        engine::Task<AdvertisementStatus> watching = Screen<CheckPointScreenDouble>().WatchAdToSave();
        RunUntil([&] { return watching.IsCompleted(); }, "the end of the ad", 600);
        return watching.Result();
    }
    std::shared_ptr<HouseAdMediation> Ads() {
        return std::dynamic_pointer_cast<HouseAdMediation>(Resolve<IAdMediation>());
    }
};

// The offer after a death past the checkpoint is paid for with a rewarded ad: one closed early or not loaded yet
// saves nothing; one watched to its end confirms the checkpoint, and the level starts again there.
TEST_F(CheckPointJourneyTest, ARewardedAdWatchedToItsEndSavesTheCheckpoint) {
    BootToMenu();
    StartLevelFromMenu("Jungle", 2);
    LoseAndGoToTheOffer();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(Resolve<ISettingsService>()->SoundEnabled().Value());

    // Going on without saving returns to the lose screen; its checkpoint button offers it again.
    Screen<CheckPointScreenDouble>().continueButton.OnNext();
    RunUntil([this] { return ScreenIs<ILoseScreen>(); }, "the lose screen again");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    Screen<LoseScreenDouble>().checkPoint.OnNext();
    RunUntil([this] { return ScreenIs<ICheckPointScreen>(); }, "the offer again");

    engine::Task<AdvertisementStatus> closing = Screen<CheckPointScreenDouble>().WatchAdToSave();
    RunUntil([this] { return Ads()->shownCard() != nullptr; }, "the house ad on display");
    Ads()->shownCard()->Close();
    RunUntil([&] { return closing.IsCompleted(); }, "the ad closed early");
    EXPECT_EQ(closing.Result(), AdvertisementStatus::Failed);
    EXPECT_EQ(WatchAd(), AdvertisementStatus::NotLoaded) << "the next video is still loading";
    EXPECT_EQ(GameState(), "GameStateCheckPoint") << "nothing saved yet";
    EXPECT_EQ(Level().CheckPointState().Value(), CheckPointState::Available);

    RunFrames(3);
    ClearLog();
    EXPECT_EQ(WatchAd(), AdvertisementStatus::Completed);
    RunUntil([this] { return ScreenIs<IMainGameModeScreen>(); }, "the HUD");
    EXPECT_EQ(Transitions(), (Lines_{"Go to GameStatePlaying"}));
    EXPECT_EQ(Level().CheckPointState().Value(), CheckPointState::Confirmed);
    EXPECT_NEAR(PlayerX(), -13.0f, 1e-4f) << "the run starts at the checkpoint's spawn point";
    EXPECT_TRUE(std::filesystem::exists(SaveFile(dynamic_cast<MainGameMode&>(Level()).SaveName())));
    EXPECT_FALSE(std::filesystem::exists(SaveFile("Meta_Jungle_2"))) << "only a Snow level keeps its metadata";
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(Resolve<ISettingsService>()->SoundEnabled().Value());
}

// A "Snow" level's checkpoint outlives the level: confirmed in its second segment (entered through the portal, its
// boosters carried over), left through the pause, and started again from the menu, the level comes back at that
// segment with the checkpoint's coins and those of the segment before.
TEST_F(CheckPointJourneyTest, ASnowCheckpointBringsBackItsSegmentAndCoinsFromTheMenu) {
    BootToMenu();
    StartLevelFromMenu("Snow", 1);
    EXPECT_EQ(Screen<MainGameModeScreenDouble>().timerEnabled, false);
    EXPECT_EQ(Screen<MainGameModeScreenDouble>().shopEnabled, true);
    Level().PlayerEffects().AddEffectTime(ECharacterEffectType::Magnet, 100);
    Tap();
    RunUntil(
        [this] { return Resolve<IGameScenesProvider>()->CurrentSegment() == 2 && ScreenIs<IMainGameModeScreen>(); },
        "the second segment");
    EXPECT_TRUE(Level().PlayerEffects().IsEffectActive(ECharacterEffectType::Magnet)) << "boosters carry over";
    EXPECT_EQ(dynamic_cast<MainGameMode&>(Level()).SaveName(), "Snow_1_2");
    auto* playing = &Screen<MainGameModeScreenDouble>();
    EXPECT_EQ(playing->game, &Level()) << "the HUD is attached to the new segment";

    LoseAndGoToTheOffer();
    Screen<CheckPointScreenDouble>().save.OnNext();
    RunUntil([this] { return ScreenIs<IMainGameModeScreen>(); }, "the HUD");
    EXPECT_EQ(Saves().Load<LevelMetaData>("Meta_Snow_1"), (LevelMetaData{2, 3})) << "segment 2, segment 1's coins";
    EXPECT_TRUE(std::filesystem::exists(SaveFile("Snow_1_2")));

    Screen<MainGameModeScreenDouble>().back.OnNext();
    RunUntil([this] { return ScreenIs<IPauseScreen>(); }, "the pause");
    EXPECT_EQ(Screen<PauseScreenDouble>().checkPointEnabled, true);
    Screen<PauseScreenDouble>().back.OnNext();
    RunUntil([this] { return ScreenIs<IStartScreen>(); }, "the start screen");

    StartLevelFromMenu("Snow", 1);
    EXPECT_EQ(Resolve<IGameScenesProvider>()->CurrentSegment(), 2);
    EXPECT_EQ(dynamic_cast<MainGameMode&>(Level()).SaveName(), "Snow_1_2");
    EXPECT_EQ(Level().CheckPointState().Value(), CheckPointState::Confirmed);
    EXPECT_NEAR(PlayerX(), -13.0f, 1e-4f);
    EXPECT_EQ(Level().LevelCoinsService().CurrentCoins().Value(), 3) << "the checkpoint's coins";

    PlayToWin();
    EXPECT_EQ(Screen<WinScreenDouble>().stars, StarsCount::Three);
    EXPECT_EQ(Screen<WinScreenDouble>().reward, 6) << "this segment's coins and the stored ones of segment 1";
    EXPECT_FALSE(std::filesystem::exists(SaveFile("Meta_Snow_1"))) << "a won level has nothing to resume";

    // Playing it again from the win screen starts the level over from its first segment.
    Screen<WinScreenDouble>().back.OnNext();
    RunUntil([this] { return ScreenIs<IMainGameModeScreen>(); }, "the HUD of the restart");
    EXPECT_EQ(Resolve<IGameScenesProvider>()->CurrentSegment(), 1);
    EXPECT_EQ(dynamic_cast<MainGameMode&>(Level()).SaveName(), "Snow_1_1");
    EXPECT_NEAR(PlayerX(), 0.0f, 1e-4f);
}

// A failed load of a later step takes the loading screen down again: a portal to a segment no scene holds.
TEST_F(CheckPointJourneyTest, ALoadThatFailsTakesItsLoadingScreenDown) {
    BootToMenu();
    StartLevelFromMenu("Snow", 3);
    ClearLog();
    Tap();
    RunUntil([this] { return !Lines("[LoadingScreen] Hide").empty() && Settled(); }, "the failed segment load");
    EXPECT_EQ(Lines("[LoadingScreen]"), (Lines_{"[LoadingScreen] Show", "[LoadingScreen] Hide"}));
    auto loading = std::dynamic_pointer_cast<LoadingScreenService>(Resolve<ILoadingScreenService>());
    EXPECT_EQ(loading->counter(), 0);
    EXPECT_FALSE(loading->onScreen());
    EXPECT_EQ(GameState(), "GameStatePlaying");
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Can't find segment Snow 3 4")) << "the failure is told";
}

}  // namespace
}  // namespace clamber::testing
