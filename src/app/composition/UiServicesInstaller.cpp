/*
 * Registers the UI services, two databases and the two providers that tie each screen or popup
 * interface to the address of its scene. Bind fills the scene references and databases, and
 * OnLoaded insists on the databases. Install copies the references into the provider factories, so
 * Bind has to come before it. The same twenty scenes, fifteen screens and five popups, are listed
 * in Install, in Bind and in the two Create methods: a new one has to be added to each list.
 */
#include "app/composition/UiServicesInstaller.h"

#include <string>

#include "app/composition/GameContent.h"
#include "app/composition/GameToUiBinderService.h"
#include "app/composition/RequiredField.h"
#include "engine/core/Log.h"
#include "engine/data/FieldBinder.h"
#include "engine/di/ContainerBuilder.h"
#include "level/runtime/IMainGameModeScreen.h"
#include "meta/PlayerSkinService.h"
#include "meta/SkinShopDatabase.h"
#include "meta/TutorialDatabase.h"
#include "ui/framework/IAchievementsScreen.h"
#include "ui/framework/IBuyBoosterPopup.h"
#include "ui/framework/ICheckPointScreen.h"
#include "ui/framework/IDailyRewardPopup.h"
#include "ui/framework/IFirstTutorialScreen.h"
#include "ui/framework/IIngameShopScreen.h"
#include "ui/framework/ILoseScreen.h"
#include "ui/framework/INeutralScreen.h"
#include "ui/framework/INewSkinPopup.h"
#include "ui/framework/IOurGamesScreen.h"
#include "ui/framework/IPauseScreen.h"
#include "ui/framework/IRoadmapScreen.h"
#include "ui/framework/IRoadmapSelectionScreen.h"
#include "ui/framework/ISettingsScreen.h"
#include "ui/framework/IShopScreen.h"
#include "ui/framework/IStartScreen.h"
#include "ui/framework/ITutorialPopup.h"
#include "ui/framework/IWinScreen.h"
#include "ui/framework/IWinterLevelsNotifyPopup.h"
#include "ui/framework/PopupService.h"
#include "ui/framework/PopupsProvider.h"
#include "ui/framework/UiScreenService.h"
#include "ui/framework/UiScreensProvider.h"

namespace clamber {

// Works in two passes: the first gathers the names of unset scenes, the second registers
// everything. An unset scene is reported but doesn't stop the install.
void UiServicesInstaller::Install(engine::ContainerBuilder& builder) {
    std::string notBuilt;
    auto note = [&notBuilt](const char* type, const engine::AssetReference& scene) {
        if (scene.empty()) {
            // The separator is added only when a name is already there: with the shop and pause
            // scenes unset the text ends as "IShopScreen, IPauseScreen". The std::string on the
            // right is needed, as two character pointers can't be added.
            notBuilt += (notBuilt.empty() ? "" : ", ") + std::string(type);
        }
    };
    // The name is plain text that the compiler doesn't tie to the interface, so renaming an
    // interface means changing it here too.
    note("IStartScreen", _scenes._startScreen);
    note("IShopScreen", _scenes._shopScreen);
    note("ISettingsScreen", _scenes._settingsScreen);
    note("IAchievementsScreen", _scenes._achievementsScreen);
    note("IOurGamesScreen", _scenes._ourGamesScreen);
    note("IRoadmapScreen", _scenes._roadmapScreen);
    note("IFirstTutorialScreen", _scenes._firstTutorialScreen);
    note("IRoadmapSelectionScreen", _scenes._roadmapSelectionScreen);
    note("IWinScreen", _scenes._winScreen);
    note("ILoseScreen", _scenes._loseScreen);
    note("IPauseScreen", _scenes._pauseScreen);
    note("ICheckPointScreen", _scenes._checkPointScreen);
    note("IIngameShopScreen", _scenes._ingameShopScreen);
    note("IMainGameModeScreen", _scenes._mainGameModeScreen);
    note("INeutralScreen", _scenes._neutralScreen);
    note("ITutorialPopup", _scenes._tutorialPopup);
    note("INewSkinPopup", _scenes._newSkinPopup);
    note("IBuyBoosterPopup", _scenes._buyBoosterPopup);
    note("IDailyRewardPopup", _scenes._dailyRewardPopup);
    note("IWinterLevelsNotifyPopup", _scenes._winterLevelNotifyPopup);
    // One warning for all the names together, and none when every scene is set.
    if (!notBuilt.empty()) {
        engine::Log::Warning("Not built yet, shown as nothing: {}", notBuilt);
    }

    builder.Register<UiScreenService>(engine::Lifetime::Singleton).As<IUiScreenService>();
    builder.Register<GameToUiBinderService>(engine::Lifetime::Singleton).As<IGameToUiBinderService>();
    // The capture copies the whole struct instead of `this`. The factory therefore sees the
    // references as they were at install time, and a later change to _scenes doesn't reach it.
    builder.RegisterFactory<IUiScreensProvider>(
        [scenes = _scenes](engine::IObjectResolver&) { return CreateScreensProvider(scenes); },
        engine::Lifetime::Singleton);
    // The database bound from data is shared as it is; the container doesn't create another.
    builder.RegisterInstance<TutorialDatabase>(_tutorialDatabase);
    builder.Register<PopupService>(engine::Lifetime::Singleton).As<IPopupService>();
    // Holds a second copy of the scenes, independent of the one in the screens factory.
    builder.RegisterFactory<IPopupsProvider>(
        [scenes = _scenes](engine::IObjectResolver&) { return CreatePopupsProvider(scenes); },
        engine::Lifetime::Singleton);
    builder.Register<PlayerSkinService>(engine::Lifetime::Singleton).As<IPlayerSkinService>();
    // The skin shop's database, although the field's name doesn't say which; the tutorials have
    // their own field.
    builder.RegisterInstance<SkinShopDatabase>(_database);
}

// Static and fed from the captured copy, so it needs no live installer. Unset scenes aren't
// skipped: they are registered too, with the address their reference holds.
std::shared_ptr<IUiScreensProvider> UiServicesInstaller::CreateScreensProvider(const Scenes& scenes) {
    auto provider = std::make_shared<UiScreensProvider>(GameContent("UiServicesInstaller"));
    // The template argument is the interface a state names when it shows a screen, as
    // GameStateLose does with ILoseScreen. The compiler can't tell one address from another, so
    // each interface has to be paired with its own field by hand.
    provider->RegisterScreen<IStartScreen>(scenes._startScreen.address);
    provider->RegisterScreen<IShopScreen>(scenes._shopScreen.address);
    provider->RegisterScreen<ISettingsScreen>(scenes._settingsScreen.address);
    provider->RegisterScreen<IAchievementsScreen>(scenes._achievementsScreen.address);
    provider->RegisterScreen<IOurGamesScreen>(scenes._ourGamesScreen.address);
    provider->RegisterScreen<IRoadmapScreen>(scenes._roadmapScreen.address);
    provider->RegisterScreen<IFirstTutorialScreen>(scenes._firstTutorialScreen.address);
    provider->RegisterScreen<IRoadmapSelectionScreen>(scenes._roadmapSelectionScreen.address);
    provider->RegisterScreen<IWinScreen>(scenes._winScreen.address);
    provider->RegisterScreen<ILoseScreen>(scenes._loseScreen.address);
    provider->RegisterScreen<IPauseScreen>(scenes._pauseScreen.address);
    provider->RegisterScreen<ICheckPointScreen>(scenes._checkPointScreen.address);
    provider->RegisterScreen<IIngameShopScreen>(scenes._ingameShopScreen.address);
    provider->RegisterScreen<IMainGameModeScreen>(scenes._mainGameModeScreen.address);
    provider->RegisterScreen<INeutralScreen>(scenes._neutralScreen.address);
    return provider;
}

// The same scheme for the five popups. The tutorial popup is the only one also marked as
// non-unloadable.
std::shared_ptr<IPopupsProvider> UiServicesInstaller::CreatePopupsProvider(const Scenes& scenes) {
    auto provider = std::make_shared<PopupsProvider>(GameContent("UiServicesInstaller"));
    provider->RegisterPopup<ITutorialPopup>(scenes._tutorialPopup.address);
    // Tutorials come back often within a level; their popup stays loaded once it was first shown.
    provider->MakeNonUnloadable<ITutorialPopup>();
    provider->RegisterPopup<INewSkinPopup>(scenes._newSkinPopup.address);
    provider->RegisterPopup<IBuyBoosterPopup>(scenes._buyBoosterPopup.address);
    provider->RegisterPopup<IDailyRewardPopup>(scenes._dailyRewardPopup.address);
    provider->RegisterPopup<IWinterLevelsNotifyPopup>(scenes._winterLevelNotifyPopup.address);
    return provider;
}

// Each string is the name the field goes by in the data. Renaming a member in C++ doesn't touch
// the data as long as its string stays the same.
void UiServicesInstaller::Bind(engine::FieldBinder& binder) {
    binder.Field("_startScreen", _scenes._startScreen);
    binder.Field("_shopScreen", _scenes._shopScreen);
    binder.Field("_settingsScreen", _scenes._settingsScreen);
    binder.Field("_achievementsScreen", _scenes._achievementsScreen);
    binder.Field("_ourGamesScreen", _scenes._ourGamesScreen);
    binder.Field("_roadmapScreen", _scenes._roadmapScreen);
    binder.Field("_firstTutorialScreen", _scenes._firstTutorialScreen);
    binder.Field("_roadmapSelectionScreen", _scenes._roadmapSelectionScreen);
    binder.Field("_winScreen", _scenes._winScreen);
    binder.Field("_loseScreen", _scenes._loseScreen);
    binder.Field("_pauseScreen", _scenes._pauseScreen);
    binder.Field("_checkPointScreen", _scenes._checkPointScreen);
    binder.Field("_ingameShopScreen", _scenes._ingameShopScreen);
    binder.Field("_mainGameModeScreen", _scenes._mainGameModeScreen);
    binder.Field("_neutralScreen", _scenes._neutralScreen);
    binder.Field("_tutorialPopup", _scenes._tutorialPopup);
    binder.Field("_newSkinPopup", _scenes._newSkinPopup);
    binder.Field("_buyBoosterPopup", _scenes._buyBoosterPopup);
    binder.Field("_dailyRewardPopup", _scenes._dailyRewardPopup);
    // Written with "Level", while the interface is IWinterLevelsNotifyPopup; the data has to
    // follow the spelling used here.
    binder.Field("_winterLevelNotifyPopup", _scenes._winterLevelNotifyPopup);
    // The databases are bound outside Scenes, so the provider factories don't copy these pointers
    // along with the scene references.
    binder.Field("_tutorialDatabase", _tutorialDatabase);
    binder.Field("_database", _database);
}

// Only the databases are required. The scenes are left out on purpose, since an unset one is
// allowed and Install reports it.
void UiServicesInstaller::OnLoaded() {
    RequireField(_tutorialDatabase, "UiServicesInstaller", "_tutorialDatabase");
    RequireField(_database, "UiServicesInstaller", "_database");
}

}  // namespace clamber
