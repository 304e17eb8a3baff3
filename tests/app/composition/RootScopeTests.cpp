/*
 * Tests the game's composition against its real assets and against small hand-written asset files.
 * The fixture assembles the game on a temporary data folder; its tests load the bootstrap scene,
 * take the root scope from the installer found there, and resolve services and popups from it. The
 * other tests need no assembled game: they write an installer as JSON to a temporary file, load
 * it, and check either the value it works out or the exact text of the error that refuses it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/composition/Application.h"
#include "app/composition/BootstrapInstaller.h"
#include "app/composition/DailyRewardInstaller.h"
#include "app/composition/IGameToUiBinderService.h"
#include "app/states/IAppStateService.h"
#include "common/IGameScenesProvider.h"
#include "common/IPaymentService.h"
#include "content/LevelRedirections.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/data/LoadError.h"
#include "engine/data/SceneLoader.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/platform/DataFolder.h"
#include "level/runtime/ILevelSaveService.h"
#include "meta/BinarySerializer.h"
#include "meta/DailyRewardService.h"
#include "meta/IAchievementsService.h"
#include "meta/IContentUnlockManager.h"
#include "meta/IDailyRewardService.h"
#include "meta/ILevelMetaDataService.h"
#include "meta/ILevelsStatusService.h"
#include "meta/IMoneyLevelProgressService.h"
#include "meta/IPlayerSkinService.h"
#include "meta/ISaveService.h"
#include "meta/ITutorialCompletionService.h"
#include "meta/IWalkthroughService.h"
#include "meta/IWinterLevelNotifyService.h"
#include "meta/SkinShopDatabase.h"
#include "meta/TutorialDatabase.h"
#include "platform/IATTService.h"
#include "platform/IAdvertisementService.h"
#include "platform/IBackgroundMusicService.h"
#include "platform/ICrashReportingService.h"
#include "platform/INeutralScreenService.h"
#include "platform/ISettingsService.h"
#include "platform/ISoundService.h"
#include "platform/IVibrationService.h"
#include "platform/IYoungModeService.h"
#include "platform/MediationAdvertisementService.h"
#include "scenes/ISpecialSceneProvider.h"
#include "ui/framework/ILoadingScreenService.h"
#include "ui/framework/INewSkinPopup.h"
#include "ui/framework/IPopupMessageService.h"
#include "ui/framework/IPopupService.h"
#include "ui/framework/IPopupsProvider.h"
#include "ui/framework/ITutorialPopup.h"
#include "ui/framework/IUiScreenService.h"
#include "ui/framework/IUiScreensProvider.h"
#include "ui/level/NewSkinPopup.h"
#include "ui/level/TutorialPopup.h"

namespace clamber {
namespace {

std::string SourcePath(const std::string& path) {
    return std::string(CLAMBER_SOURCE_DIR) + "/" + path;
}

// Each test gets its own engine and assembled game, along with a data folder that starts out
// missing.
class RootScopeTest : public ::testing::Test {
protected:
    RootScopeTest() {
        // The clean folder and its override come before AssembleGame, so that nothing assembled
        // there can pick up a player's real saves or those of an earlier test.
        std::filesystem::remove_all(dataFolder);
        engine::DataFolder::SetOverride(dataFolder.string());
        engine::LoadLayersFile(SourcePath("assets/layers.json"));
        engine::EngineOptions options;
        options.catalogue = SourcePath("assets/catalogue.json");
        parts = AssembleGame(engine, options);
    }
    ~RootScopeTest() override {
        // The override is set through a static function and would outlast this fixture, so it is
        // reset for whatever runs later in the same process.
        engine::DataFolder::SetOverride("");
        std::filesystem::remove_all(dataFolder);
    }

    // Declared first because the constructor's body uses it. The process id keeps test processes
    // that run in parallel out of each other's folders.
    const std::filesystem::path dataFolder =
        std::filesystem::temp_directory_path() / ("clamber_root_scope_" + std::to_string(::getpid()));
    engine::Engine engine;
    // Declared after the engine it was assembled from, so it is destroyed before it.
    engine::AssembledEngine parts;
};

// The game's own bootstrap scene builds the whole root scope: every service the states and screens ask for
// resolves from it.
TEST_F(RootScopeTest, TheBootstrapSceneBuildsEveryServiceOfTheRootScope) {
    engine::SceneHandle bootstrap = parts.content->LoadScene("scenes/bootstrap");
    auto* installer = bootstrap.scene()->FindObjectOfType<BootstrapInstaller>();
    // Ends the test here when the scene has no installer, since everything below goes through this
    // pointer.
    ASSERT_NE(installer, nullptr);
    EXPECT_TRUE(installer->IsStandalone());
    engine::Container& root = installer->Scope();
    // Folds over the listed types with &&, so it stops at the first service that doesn't resolve;
    // the failure says that one is missing, not which. TryResolve is used so that an absent
    // service shows up as null.
    auto all = [&]<class... T>() { return (... && (root.TryResolve<T>() != nullptr)); };
    // The lambda has no parameters to deduce the types from, so they are spelled out through
    // operator(). The extra parentheses keep the macro from splitting its argument at the commas
    // between them.
    EXPECT_TRUE(
        (all.template operator()<
            IAppStateService, IPaymentService, ISettingsService, IGameScenesProvider, ILevelsStatusService,
            ILevelMetaDataService, ILevelSaveService, LevelRedirections, ITutorialCompletionService,
            IWalkthroughService, IMoneyLevelProgressService, IUiScreenService, IGameToUiBinderService,
            IUiScreensProvider, TutorialDatabase, IPopupService, IPopupsProvider, IPlayerSkinService, SkinShopDatabase,
            IPopupMessageService, ISoundService, IVibrationService, IBackgroundMusicService, ISpecialSceneProvider,
            ISaveService, IContentUnlockManager, IAdvertisementService, INeutralScreenService, IYoungModeService,
            IDailyRewardService, ICrashReportingService, ILoadingScreenService, IATTService, IWinterLevelNotifyService,
            IAchievementsService, BinarySerializer>()));
    // The number comes from the game's own assets, so adding or removing an achievement there
    // means changing it here.
    EXPECT_EQ(root.Resolve<IAchievementsService>()->Achievements().size(), 10u);
    // Cast to the concrete service to read the interval it was given: one day, 24 * 60 = 1440
    // minutes.
    EXPECT_EQ(std::dynamic_pointer_cast<DailyRewardService>(root.Resolve<IDailyRewardService>())
                  ->IntervalDisplayRewardMinutes(),
              24 * 60)
        << "the chest opens once a day";
    EXPECT_EQ(root.Resolve<IGameScenesProvider>()->GetLevelsCount("Jungle"), 0) << "no levels are built yet";
}

// The tutorial popup's scene stays loaded once loaded: released, the same popup comes back; other popups' scenes
// go when released.
TEST_F(RootScopeTest, TheTutorialPopupIsNeverUnloaded) {
    engine::SceneHandle bootstrap = parts.content->LoadScene("scenes/bootstrap");
    auto provider = bootstrap.scene()->FindObjectOfType<BootstrapInstaller>()->Scope().Resolve<IPopupsProvider>();
    // Runs frames until the task is done, up to 120 of them at 1/60 s, which is two seconds of
    // game time. The limit makes a task that never finishes fail the check below instead of
    // hanging the test.
    auto finish = [&](auto task) {
        for (int frame = 0; frame < 120 && !task.IsCompleted(); ++frame) {
            engine.RunFrame(1.0f / 60.0f);
        }
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    };
    // Searches the loaded scenes for the concrete popup class, so the answer comes from the engine
    // and not from the provider being tested.
    auto loaded = [&]<class T>() {
        for (const auto& scene : engine.scenes().scenes()) {
            if (scene->FindObjectOfType<T>(true) != nullptr) {
                return true;
            }
        }
        return false;
    };
    ITutorialPopup* tutorial = finish(provider->GetPopup<ITutorialPopup>());
    ASSERT_NE(tutorial, nullptr);
    finish(provider->ReleasePopup<ITutorialPopup>());
    EXPECT_TRUE(loaded.template operator()<TutorialPopup>()) << "the tutorial popup's scene stays";
    // Getting the same pointer back shows that the popup was reused and not created again; the
    // check above has already shown that its scene was still there.
    EXPECT_EQ(finish(provider->GetPopup<ITutorialPopup>()), tutorial);

    // The same steps with an ordinary popup give the opposite result, which also proves that the
    // loaded check is able to report false.
    ASSERT_NE(finish(provider->GetPopup<INewSkinPopup>()), nullptr);
    finish(provider->ReleasePopup<INewSkinPopup>());
    EXPECT_FALSE(loaded.template operator()<NewSkinPopup>()) << "the new-skin popup's scene goes";
}

// The chest's interval adds up the installer's minutes, hours and days (the root scope's test sees it reach the
// service); a field below 0, or a sum beyond what the service counts in, is refused with the file and the field.
TEST(DailyRewardInstallerTest, AddsUpItsIntervalAndRefusesWhatCantBeOne) {
    engine::Engine engine;
    RegisterGameTypes();
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "clamber_daily_reward.json";
    // Places the given text inside the JSON object, so each non-empty one begins with its own
    // comma, and an empty one leaves just the type. The temporary stream is destroyed at the end
    // of its statement, so the file is written and closed before it is loaded.
    auto load = [&](const std::string& fields) {
        std::ofstream(file) << R"({"type": "DailyRewardInstaller")" << fields << "}";
        return std::dynamic_pointer_cast<DailyRewardInstaller>(engine::LoadDataAssetFile(file.string()));
    };
    struct Case {
        const char* fields;
        int32_t minutes;
    };
    // The first case is 3 + 2 * 60 + 1 * 24 * 60 = 1563 minutes. The others show that a field left
    // out counts as 0, down to an interval of 0 when none is given.
    for (const Case& c :
         {Case{R"(, "_minutes": 3, "_hours": 2, "_days": 1)", 1563}, Case{R"(, "_hours": 2)", 120}, Case{"", 0}}) {
        EXPECT_EQ(load(c.fields)->TotalMinutes(), c.minutes) << c.fields;
    }
    struct Broken {
        const char* fields;
        std::string problem;
    };
    // 2000000 days are 2000000 * 1440 = 2880000000 minutes, more than the 2147483647 an int32_t
    // can hold. The message must show the true sum, so a total that had wrapped around would fail
    // here as well.
    for (const Broken& c : {Broken{R"(, "_hours": -1)", "DailyRewardInstaller._hours: must not be negative, found -1"},
                            Broken{R"(, "_days": 2000000)",
                                   "DailyRewardInstaller: the interval of 2880000000 minutes is too long (at most "
                                   "2147483647)"}}) {
        try {
            load(c.fields);
            // Reached only if the load didn't throw. The failure is recorded without an exception,
            // so the loop goes on to the next case.
            ADD_FAILURE() << c.fields << " loaded";
        } catch (const engine::LoadError& error) {
            // The whole message is compared, including the file's path in front, so rewording an
            // error means updating this test.
            EXPECT_EQ(std::string(error.what()), file.string() + ": " + c.problem);
        }
    }
    std::filesystem::remove(file);
}

// An installer without an asset it can't do without is refused when it loads, naming the field.
TEST(InstallerAssetsTest, RequiredAssetsMustBeSet) {
    engine::Engine engine;
    RegisterGameTypes();
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "clamber_installer.json";
    struct Case {
        const char* text;
        const char* problem;
    };
    // Each text leaves one required asset unset. The last shows that a null inside a list is
    // refused too, and that the message gives the element's index as well as the field.
    const Case cases[] = {
        {R"({"type": "GameServicesInstaller"})", "GameServicesInstaller._redirections: must be set"},
        {R"({"type": "UiServicesInstaller"})", "UiServicesInstaller._tutorialDatabase: must be set"},
        {R"({"type": "SfxInstaller"})", "SfxInstaller._musicScene: must be set"},
        {R"({"type": "AdvertisementInstaller"})", "AdvertisementInstaller._adMediationSettings: must be set"},
        {R"({"type": "AchievementsInstaller", "_achievements": [null]})",
         "AchievementsInstaller._achievements[0]: must be set"},
    };
    for (const Case& c : cases) {
        // Overwrites the previous case's text and closes the file at the end of the statement,
        // before the load reads it.
        std::ofstream(file) << c.text;
        try {
            engine::LoadDataAssetFile(file.string());
            ADD_FAILURE() << c.text << " loaded";
        } catch (const engine::LoadError& error) {
            EXPECT_EQ(std::string(error.what()), file.string() + ": " + c.problem);
        }
    }
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace clamber
