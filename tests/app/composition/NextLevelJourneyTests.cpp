#include <filesystem>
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

// After six wins counted, the seventh offers a money level (no timer, no shop, three stars, no times or bonus;
// from "Snow" always money level 3); after it the game goes on from the regular level won before it (a new skin
// when that level presents one), and the money level counts as the first win towards the next. A second press of
// continue while the level changes counts nothing.
TEST_F(NextLevelJourneyTest, TheSeventhWinOffersAMoneyLevelAndThenGoesOnFromTheLevelBeforeIt) {
    struct Case {
        const char* roadmap;
        int32_t level;
        const char* moneyLevel;  // empty: 1 or 2
        const char* after;       // the level loaded after the money level; empty: the new skin
    };
    for (const Case& c :
         {Case{"Jungle", 2, "", "Jungle 3"}, Case{"Snow", 2, "MoneyLevel 3", "Snow 3"}, Case{"Jungle", 1, "", ""}}) {
        SCOPED_TRACE(std::string(c.roadmap) + " " + std::to_string(c.level));
        std::filesystem::remove_all(dataFolder / "GameData");
        Relaunch();
        BootToMenu();
        auto progress = Resolve<IMoneyLevelProgressService>();
        for (int i = 0; i < 6; ++i) {
            progress->MarkLevelCompleted();
        }
        StartLevelFromMenu(c.roadmap, c.level);
        PlayToWin();
        const int32_t coinsBefore = SavedCoins();
        Screen<WinScreenDouble>().continueButton.OnNext();
        Screen<WinScreenDouble>().continueButton.OnNext();
        RunUntil([this] { return ScreenIs<IMainGameModeScreen>(); }, "the money level's HUD");
        EXPECT_TRUE(Logged(engine::LogLevel::Warning, "Next level asked for again while the level changes: ignored"));
        if (*c.moneyLevel != '\0') {
            EXPECT_EQ(Loaded(), c.moneyLevel);
        } else {
            EXPECT_TRUE(Loaded() == "MoneyLevel 1" || Loaded() == "MoneyLevel 2") << Loaded();
        }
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

        win.continueButton.OnNext();
        if (*c.after == '\0') {
            RunUntil([this] { return GameState() == "GameStateNewSkin" && Settled(); }, "the new skin");
        } else {
            RunUntil([this] { return ScreenIs<IMainGameModeScreen>(); }, "the next level's HUD");
            EXPECT_EQ(Loaded(), c.after);
            EXPECT_EQ(Saves().Load<WalkthroughServiceData>("Walkthrough"),
                      (WalkthroughServiceData{c.roadmap, c.level}));
        }
        EXPECT_EQ(Saves().Load<MoneyLevelProgressServiceData>("MoneyLevelProgress").Progress, 1);
    }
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
