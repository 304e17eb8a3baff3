#include "PlayerJourney.h"
#include "common/IGameScenesProvider.h"
#include "level/runtime/IMainGameModeScreen.h"
#include "ui/framework/INewSkinPopup.h"
#include "ui/framework/IRoadmapScreen.h"
#include "ui/framework/IShopScreen.h"
#include "ui/framework/IStartScreen.h"

namespace clamber::testing {
namespace {

using LevelJourney = PlayerJourney;

// From the start screen to "Jungle" 1 by its card, won with three stars: the win is paid and kept, the level's
// new skin leads to the skin shop, and back in the menu the roadmap shows the stars and opens level 2.
TEST_F(LevelJourney, AJungleLevelPickedFromItsCardIsWonKeptAndShownOnItsRoadmap) {
    BootToMenu();
    Press("levels");
    Press("jungle");
    RunUntil([this] { return ScreenIs<IRoadmapScreen>(); }, "the roadmap");
    EXPECT_TRUE(Shows("level_2", "locked")) << "level 2 waits for a star on level 1";
    Press("level_1");

    PlayToWin();
    EXPECT_EQ(Resolve<IGameScenesProvider>()->CurrentRoadmap(), "Jungle");
    EXPECT_EQ(Resolve<IGameScenesProvider>()->CurrentLevel(), 1);
    EXPECT_EQ(TextOf("win/panel/safe/frame/reward"), "Coins: 3<sprite=0>") << "the level's three coins";
    EXPECT_EQ(TextOf("win/panel/safe/frame/bonus"), "Bonus: 3<sprite=0>") << "one coin a star";
    EXPECT_EQ(SavedStars("Jungle", 0), StarsCount::Three);
    EXPECT_EQ(SavedCoins(), 6);

    // Level 1 presents its new skin; the popup's button goes to the skin shop, whose back leads home.
    Press("continue");
    RunUntil([this] { return PopupIs<INewSkinPopup>(); }, "the new skin");
    Press("shop");
    RunUntil([this] { return ScreenIs<IShopScreen>(); }, "the skin shop");
    Press("back");
    RunUntil([this] { return ScreenIs<IStartScreen>(); }, "the start screen");

    Press("levels");
    Press("jungle");
    RunUntil([this] { return ScreenIs<IRoadmapScreen>(); }, "the roadmap");
    EXPECT_TRUE(Shows("level_1", "three_stars"));
    EXPECT_TRUE(Shows("level_2", "normal")) << "level 2 is open now";
    EXPECT_TRUE(Shows("level_3", "locked"));
    Press("level_2");
    RunUntil([this] { return ScreenIs<IMainGameModeScreen>(); }, "the HUD of level 2");
    EXPECT_EQ(Resolve<IGameScenesProvider>()->CurrentLevel(), 2);
}

}  // namespace
}  // namespace clamber::testing
