/*
 * Registers the services for levels and progress as singletons, plus the redirections asset itself
 * as a ready instance. Types the container can build alone are registered directly, while those
 * needing constructor values go through factories. Bind fills the one asset field and OnLoaded
 * insists on it, so Install uses it without a check.
 */
#include "app/composition/GameServicesInstaller.h"

#include "app/composition/GameContent.h"
#include "app/composition/RequiredField.h"
#include "content/GameScenesProvider.h"
#include "content/LevelRedirections.h"
#include "content/Roadmaps.h"
#include "engine/data/FieldBinder.h"
#include "engine/di/ContainerBuilder.h"
#include "level/runtime/LevelSaveService.h"
#include "meta/LevelMetaDataService.h"
#include "meta/LevelsStatusService.h"
#include "meta/MoneyLevelProgressService.h"
#include "meta/TutorialCompletionService.h"
#include "meta/WalkthroughService.h"

namespace clamber {

void GameServicesInstaller::Install(engine::ContainerBuilder& builder) {
    // The factory captures this shared pointer instead of the installer, so the asset stays alive
    // for as long as the factory does.
    std::shared_ptr<LevelRedirections> redirections = _redirections;
    builder.RegisterFactory<IGameScenesProvider>(
        [redirections](engine::IObjectResolver&) {
            // GameContent is called when the factory runs, so a missing catalogue is reported when
            // the provider is made and not during Install.
            return std::make_shared<GameScenesProvider>(GameContent("GameServicesInstaller"), redirections,
                                                        Roadmaps::WithLevels());
        },
        engine::Lifetime::Singleton);
    builder.Register<LevelsStatusService>(engine::Lifetime::Singleton).As<ILevelsStatusService>();
    builder.Register<LevelMetaDataService>(engine::Lifetime::Singleton).As<ILevelMetaDataService>();
    builder.Register<LevelSaveService>(engine::Lifetime::Singleton).As<ILevelSaveService>();
    // The same object the scenes provider receives above, so both see one set of redirections.
    builder.RegisterInstance<LevelRedirections>(_redirections);
    builder.Register<TutorialCompletionService>(engine::Lifetime::Singleton).As<ITutorialCompletionService>();
    builder.Register<WalkthroughService>(engine::Lifetime::Singleton).As<IWalkthroughService>();
    builder.RegisterFactory<IMoneyLevelProgressService>(
        [](engine::IObjectResolver& resolver) {
            // The threshold is a constructor argument, and Inject runs on the service before
            // anyone receives it.
            auto service = std::make_shared<MoneyLevelProgressService>(kLevelsToMoneyLevel);
            resolver.Inject(*service);
            return service;
        },
        engine::Lifetime::Singleton);
}

void GameServicesInstaller::Bind(engine::FieldBinder& binder) {
    binder.Field("_redirections", _redirections);
}

void GameServicesInstaller::OnLoaded() {
    RequireField(_redirections, "GameServicesInstaller", "_redirections");
}

}  // namespace clamber
