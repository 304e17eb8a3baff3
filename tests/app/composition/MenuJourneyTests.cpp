/*
 * Walks through the menu of the headless game: which level the play button starts, where each
 * screen's way back leads, and what happens to presses during a screen change or after a failed
 * one. The tests fire the screen doubles' events and run frames until the wanted screen is up.
 * Progress is seeded through the game's own services after the boot, and the loaded level is then
 * read back as one string. Most steps rely on the start screen being up, so a helper or loop pass
 * that leaves it has to return there before the next begins.
 */
#include <functional>
#include <string>
#include <vector>

#include "GameJourney.h"
#include "app/states/AppStateMenu.h"
#include "app/states/IAppStateService.h"
#include "common/IGameScenesProvider.h"
#include "common/state_machine/AsyncStateMachine.h"
#include "level/runtime/MainGameMode.h"
#include "meta/ILevelMetaDataService.h"
#include "meta/ILevelsStatusService.h"
#include "meta/ITutorialCompletionService.h"
#include "meta/IWalkthroughService.h"
#include "meta/WalkthroughServiceData.h"

namespace clamber::testing {
namespace {

using Lines_ = std::vector<std::string>;

class MenuJourneyTest : public GameJourney {
protected:
    // Puts roadmap, level, segment and save name in one string, such as "Snow 1 segment 2 as
    // Snow_1_2", so a failed comparison shows them all. It needs a loaded level whose mode is a
    // MainGameMode; the cast to a reference throws std::bad_cast for another type.
    std::string Loaded() {
        auto provider = Resolve<IGameScenesProvider>();
        return provider->CurrentRoadmap() + " " + std::to_string(provider->CurrentLevel()) + " segment " +
               std::to_string(provider->CurrentSegment()) + " as " + dynamic_cast<MainGameMode&>(Level()).SaveName();
    }
    // Expects the start screen, and the first tutorial already marked as notified: otherwise the
    // play button opens that tutorial and the HUD doesn't come up.
    void Play() {
        Screen<StartScreenDouble>().startGame.OnNext();
        RunUntil([this] { return ScreenIs<IMainGameModeScreen>(); }, "the HUD");
    }
    // The level has no direct way out: back on the HUD opens the pause, and back on the pause
    // leaves for the start screen.
    void BackToTheMenu() {
        Screen<MainGameModeScreenDouble>().back.OnNext();
        RunUntil([this] { return ScreenIs<IPauseScreen>(); }, "the pause");
        Screen<PauseScreenDouble>().back.OnNext();
        RunUntil([this] { return ScreenIs<IStartScreen>(); }, "the start screen");
    }
    // Usable only while the menu is the app's current state; in a level the cast to AppStateMenu&
    // throws std::bad_cast.
    AppStateMenu& Menu() {
        auto* machine = dynamic_cast<AsyncStateMachine*>(Resolve<IAppStateService>().get());
        return dynamic_cast<AppStateMenu&>(*machine->currentState());
    }
};

// The play button, once the first tutorial was offered, plays the level the progress points at.
TEST_F(MenuJourneyTest, PlayStartsTheLevelTheProgressPointsAt) {
    // The seed function writes the case's progress into the root container's services; the string
    // is what Loaded() must return after the play button.
    struct Case {
        const char* name;
        std::function<void(engine::Container&)> seed;
        const char* loaded;
    };
    const Case cases[] = {
        {"first play ever", [](engine::Container&) {}, "Jungle 1 segment 1 as Jungle_Level1"},
        {"every roadmap finished, nothing played",
         [](engine::Container& game) {
             // Rates levels 1 to 3 of both roadmaps but sets no last played level, so nothing
             // unfinished is left to choose and the expected level is "Snow" 1.
             for (auto [roadmap, count] : {std::pair{"Jungle", 3}, std::pair{"Snow", 3}}) {
                 for (int32_t level = 1; level <= count; ++level) {
                     game.Resolve<ILevelsStatusService>()->SetStars(roadmap, level, StarsCount::Two);
                 }
             }
         },
         "Snow 1 segment 1 as Snow_1_1"},
        {"the last played level",
         [](engine::Container& game) { game.Resolve<IWalkthroughService>()->SetLastPlayedLevel("Jungle", 2); },
         "Jungle 3 segment 1 as Jungle_Level3"},
        {"a Snow checkpoint in segment 2",
         [](engine::Container& game) {
             // The two services count differently: the last played level is zero-based, so 0 means
             // level 1, while SaveMetaData() takes the level as 1. Its next argument is the
             // segment, here 2, which changes both the loaded segment and the save name.
             game.Resolve<IWalkthroughService>()->SetLastPlayedLevel("Snow", 0);
             game.Resolve<ILevelMetaDataService>()->SaveMetaData("Snow", 1, 2, 3);
         },
         "Snow 1 segment 2 as Snow_1_2"},
        {"a Snow checkpoint in segment 1",
         [](engine::Container& game) {
             // The same level with its checkpoint in segment 1 must load the first segment, just
             // as it would without a checkpoint.
             game.Resolve<IWalkthroughService>()->SetLastPlayedLevel("Snow", 0);
             game.Resolve<ILevelMetaDataService>()->SaveMetaData("Snow", 1, 1, 0);
         },
         "Snow 1 segment 1 as Snow_1_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stored data goes before the relaunch, so the new game boots without the progress of
        // the case before.
        std::filesystem::remove_all(dataFolder / "GameData");
        Relaunch();
        BootToMenu();
        // Done for every case, the first play included, so that the play button goes straight to a
        // level.
        Resolve<ITutorialCompletionService>()->MarkNotified();
        c.seed(Root());
        Play();
        EXPECT_EQ(Loaded(), c.loaded);
    }
}

// A level picked on a roadmap is stored as the last played one, so the play button goes back to it.
TEST_F(MenuJourneyTest, ALevelPickedOnARoadmapIsPlayedAgainByThePlayButton) {
    BootToMenu();
    Resolve<ITutorialCompletionService>()->MarkNotified();
    StartLevelFromMenu("Jungle", 3);
    // Level 3 is stored as 2, since the stored number counts from zero.
    EXPECT_EQ(Saves().Load<WalkthroughServiceData>("Walkthrough"), (WalkthroughServiceData{"Jungle", 2}));
    BackToTheMenu();
    Play();
    EXPECT_EQ(Loaded(), "Jungle 3 segment 1 as Jungle_Level3");
}

// Every menu screen's way back leads to the start screen; a roadmap chosen opens its own level list.
TEST_F(MenuJourneyTest, TheMenuScreensLeadBackToTheStartScreen) {
    BootToMenu();
    // A case opens a screen from the start screen, polls until it is up and goes back. The
    // condition can ask for more than the screen's type: the roadmap opened by name must also show
    // "Snow".
    struct Case {
        const char* name;
        std::function<void(StartScreenDouble&)> open;
        std::function<bool()> opened;
        std::function<void()> back;
    };
    const Case cases[] = {
        {"settings", [](StartScreenDouble& s) { s.goToSettings.OnNext(); },
         [this] { return ScreenIs<ISettingsScreen>(); }, [this] { Screen<SettingsScreenDouble>().back.OnNext(); }},
        {"achievements", [](StartScreenDouble& s) { s.goToAchievements.OnNext(); },
         [this] { return ScreenIs<IAchievementsScreen>(); },
         [this] { Screen<AchievementsScreenDouble>().back.OnNext(); }},
        {"shop", [](StartScreenDouble& s) { s.goToShop.OnNext(); }, [this] { return ScreenIs<IShopScreen>(); },
         [this] { Screen<ShopScreenDouble>().back.OnNext(); }},
        {"first tutorial", [](StartScreenDouble& s) { s.goToFirstTutorial.OnNext(); },
         [this] { return ScreenIs<IFirstTutorialScreen>(); },
         [this] { Screen<FirstTutorialScreenDouble>().close.OnNext(); }},
        {"levels", [](StartScreenDouble& s) { s.goToLevels.OnNext(); },
         [this] { return ScreenIs<IRoadmapSelectionScreen>(); },
         [this] { Screen<RoadmapSelectionScreenDouble>().back.OnNext(); }},
        {"a roadmap asked for by name", [](StartScreenDouble& s) { s.goToSpecificRoadmap.OnNext("Snow"); },
         [this] { return ScreenIs<IRoadmapScreen>() && Screen<RoadmapScreenDouble>().roadmap == "Snow"; },
         [this] { Screen<RoadmapScreenDouble>().back.OnNext(); }},
    };
    // Each pass begins and ends on the start screen, which lets the cases run in sequence within
    // one boot.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open(Screen<StartScreenDouble>());
        RunUntil(c.opened, c.name);
        c.back();
        RunUntil([this] { return ScreenIs<IStartScreen>(); }, "the start screen");
    }

    // The loop expects the roadmap selection to be already asked for: this press serves the first
    // pass, and the press at the end of each pass serves the next.
    Screen<StartScreenDouble>().goToLevels.OnNext();
    for (const char* roadmap : {"Snow", "Jungle"}) {
        RunUntil([this] { return ScreenIs<IRoadmapSelectionScreen>(); }, "the roadmap selection");
        Screen<RoadmapSelectionScreenDouble>().roadmapRequest.OnNext(roadmap);
        RunUntil([this] { return ScreenIs<IRoadmapScreen>(); }, "the roadmap screen");
        EXPECT_EQ(Screen<RoadmapScreenDouble>().roadmap, roadmap);
        // The menu state must hold the same choice as the screen. With "Snow" first and "Jungle"
        // second, a target left over from the first pass would show here.
        EXPECT_EQ(Menu().TargetRoadmap(), roadmap);
        Screen<RoadmapScreenDouble>().back.OnNext();
        RunUntil([this] { return ScreenIs<IStartScreen>(); }, "the start screen");
        Screen<StartScreenDouble>().goToLevels.OnNext();
    }
}

// One screen change at a time: a second button pressed while the first change runs is dropped, and so is a level
// picked or the play button then.
TEST_F(MenuJourneyTest, ButtonsPressedDuringAScreenChangeAreDropped) {
    BootToMenu();
    ClearLog();
    auto& start = Screen<StartScreenDouble>();
    start.goToSettings.OnNext();
    // No frame has run since the press, so the change is marked as running within the event
    // itself. That is what makes the next two presses fall inside it.
    EXPECT_TRUE(Menu().ScreenTransition());
    start.goToShop.OnNext();
    start.startGame.OnNext();
    RunUntil([this] { return ScreenIs<ISettingsScreen>(); }, "the settings");
    // Extra frames give a press that was queued instead of dropped the time to show itself in the
    // log.
    RunFrames(5);
    EXPECT_EQ(Lines("[Screen] Show"), (Lines_{"[Screen] Show ISettingsScreen"}));
    EXPECT_TRUE(Transitions().empty());
    EXPECT_FALSE(Menu().ScreenTransition());
    // The play button's first use marks the tutorial as notified, so a value that is still false
    // proves that the press had no effect.
    EXPECT_FALSE(Resolve<ITutorialCompletionService>()->IsNotified().Value()) << "the play button was dropped";
}

// A screen change that fails (the other games' fixture scene has no screen) ends the change: the start screen's
// buttons work again.
TEST_F(MenuJourneyTest, AFailedScreenChangeLeavesTheMenuUsable) {
    BootToMenu();
    Screen<StartScreenDouble>().goToOurGames.OnNext();
    // Waits for the end of the change and not for a screen, since the requested one never appears.
    // The wait can't end too early, because the change is marked as running as soon as the button
    // is pressed.
    RunUntil([this] { return !Menu().ScreenTransition(); }, "the failed change");
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Can't find instance of type IOurGamesScreen"));
    EXPECT_TRUE(ScreenIs<IStartScreen>());
    // The real proof of recovery: a change still marked as running would drop this press, and the
    // wait for the settings would fail.
    Screen<StartScreenDouble>().goToSettings.OnNext();
    RunUntil([this] { return ScreenIs<ISettingsScreen>(); }, "the settings after the failure");
}

}  // namespace
}  // namespace clamber::testing
