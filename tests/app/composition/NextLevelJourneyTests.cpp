#include <string>
#include <vector>

#include "GameJourney.h"
#include "common/IGameScenesProvider.h"
#include "level/runtime/MainGameMode.h"
#include "meta/ILevelsStatusService.h"
#include "meta/IMoneyLevelProgressService.h"
#include "meta/MoneyLevelProgressServiceData.h"
#include "meta/WalkthroughServiceData.h"

namespace clamber::testing {
namespace {

class NextLevelJourneyTest : public GameJourney {
protected:
    std::string Loaded() {
        auto provider = Resolve<IGameScenesProvider>();
        return provider->CurrentRoadmap() + " " + std::to_string(provider->CurrentLevel());
    }
    void Continue() {
        Screen<WinScreenDouble>().continueButton.OnNext();
        RunUntil([this] { return ScreenIs<IMainGameModeScreen>(); }, "the next level's HUD");
    }
};

// After six wins counted, the seventh offers a money level (no timer, no shop, three stars, no times or bonus);
// after it the game goes on with the level after the regular one won before it, and the money level counts as
// the first win towards the next.
TEST_F(NextLevelJourneyTest, TheSeventhWinOffersAMoneyLevelAndThenTheNextRegularOne) {
    BootToMenu();
    auto progress = Resolve<IMoneyLevelProgressService>();
    for (int i = 0; i < 6; ++i) {
        progress->MarkLevelCompleted();
    }
    StartLevelFromMenu("Jungle", 2);
    PlayToWin();
    const int32_t coinsBefore = SavedCoins();
    Continue();
    EXPECT_EQ(Resolve<IGameScenesProvider>()->CurrentRoadmap(), "MoneyLevel");
    EXPECT_EQ(Saves().Load<MoneyLevelProgressServiceData>("MoneyLevelProgress").Progress, 0);
    EXPECT_EQ(Screen<MainGameModeScreenDouble>().timerEnabled, false);
    EXPECT_EQ(Screen<MainGameModeScreenDouble>().shopEnabled, false);

    PlayToWin();
    auto& win = Screen<WinScreenDouble>();
    EXPECT_EQ(win.stars, StarsCount::Three);
    EXPECT_TRUE(win.timeHidden && win.threeStarTimeHidden && win.twoStarTimeHidden && win.bonusLevel &&
                win.bonusRewardHidden);
    EXPECT_FALSE(win.time.has_value());
    EXPECT_EQ(win.reward, 3);
    EXPECT_EQ(win.money, coinsBefore);
    EXPECT_EQ(SavedCoins(), coinsBefore + 3) << "the coins only: a money level has no stars to pay";
    EXPECT_EQ(SavedStars("MoneyLevel", 0), StarsCount::Zero) << "never rated";

    Continue();
    EXPECT_EQ(Loaded(), "Jungle 3");
    EXPECT_EQ(Saves().Load<WalkthroughServiceData>("Walkthrough"), (WalkthroughServiceData{"Jungle", 2}));
    EXPECT_EQ(Saves().Load<MoneyLevelProgressServiceData>("MoneyLevelProgress").Progress, 1);
}

// Winning a roadmap's last level goes on with the first unfinished level of the roadmaps in order, and with
// "Snow" level 1 when every one is finished.
TEST_F(NextLevelJourneyTest, TheLastLevelOfARoadmapWonLeadsToTheFirstUnfinishedLevel) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, int32_t>> rated;  // roadmap, level number
        const char* next;
        const char* saveName;
    };
    const Case cases[] = {
        {"a gap in Jungle", {{"Jungle", 1}}, "Jungle 2", "Jungle_Level2"},
        {"Jungle finished", {{"Jungle", 1}, {"Jungle", 2}}, "Snow 1", "Snow_1_1"},
        {"everything finished",
         {{"Jungle", 1}, {"Jungle", 2}, {"Snow", 1}, {"Snow", 2}, {"Snow", 3}},
         "Snow 1",
         "Snow_1_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dataFolder / "GameData");
        Relaunch();
        BootToMenu();
        for (const auto& [roadmap, level] : c.rated) {
            Resolve<ILevelsStatusService>()->SetStars(roadmap, level, StarsCount::One);
        }
        StartLevelFromMenu("Jungle", 3);
        PlayToWin();
        Continue();
        EXPECT_EQ(Loaded(), c.next);
        EXPECT_EQ(dynamic_cast<MainGameMode&>(Level()).SaveName(), c.saveName);
    }
}

}  // namespace
}  // namespace clamber::testing
