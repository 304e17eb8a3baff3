/*
 * Registers the application state service as a singleton and hands it its states from a build
 * callback. The states have to wait for the callback because making and registering them needs a
 * container that can already resolve services.
 */
#include "app/composition/AppFlowInstaller.h"

#include "app/states/AppStateBoot.h"
#include "app/states/AppStateGame.h"
#include "app/states/AppStateMenu.h"
#include "app/states/AppStateService.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "ui/framework/ILoadingScreenService.h"
// Complete service types of the application states: registering a state instantiates its injection.
#include "common/IGameScenesProvider.h"
#include "meta/ILevelMetaDataService.h"
#include "meta/ILevelsStatusService.h"
#include "meta/IMoneyLevelProgressService.h"
#include "meta/ITutorialCompletionService.h"
#include "meta/IWalkthroughService.h"
#include "platform/IATTService.h"
#include "platform/IAdvertisementService.h"
#include "platform/IBackgroundMusicService.h"
#include "platform/ICrashReportingService.h"
#include "platform/ISettingsService.h"
#include "platform/IYoungModeService.h"
#include "scenes/ISpecialSceneProvider.h"
#include "ui/framework/IUiScreenService.h"

namespace clamber {

void AppFlowInstaller::Install(engine::ContainerBuilder& builder) {
    builder.RegisterFactory<IAppStateService>(
        [](engine::IObjectResolver& resolver) {
            return std::make_shared<AppStateService>(resolver, resolver.Resolve<ILoadingScreenService>());
        },
        engine::Lifetime::Singleton);
    builder.RegisterBuildCallback([](engine::Container& container) {
        // Creates the singleton now if nothing has asked for it yet. Later resolves return this
        // same object, with its states already in place.
        std::shared_ptr<IAppStateService> appStateService = container.Resolve<IAppStateService>();
        // The game state is created from the container itself. The other two are default
        // constructed and hold no services until they are registered.
        appStateService->RegisterState(DiHierarchicalStateHandler::Create<AppStateGame>(container));
        appStateService->RegisterState(std::make_shared<AppStateMenu>());
        appStateService->RegisterState(std::make_shared<AppStateBoot>());
    });
}

}  // namespace clamber
