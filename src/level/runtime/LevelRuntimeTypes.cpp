/*
 * Makes the level's components and the standalone services asset known to the type registry that
 * is current at the time of the call. Each entry can also name the interfaces a component is
 * registered under and the fields it needs.
 */
#include "level/runtime/LevelRuntimeTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/IBackHandler.h"
#include "level/runtime/GameSceneInstaller.h"
#include "level/runtime/LevelObjectId.h"
#include "level/runtime/LevelObjectIdManager.h"
#include "level/runtime/MainGameMode.h"
#include "level/runtime/StandaloneLevelOverlay.h"
#include "level/runtime/StandaloneLevelServicesInstaller.h"
// Complete service types: registering a component with a Construct instantiates its injection.
#include "common/IHint.h"
#include "level/camera/LevelCamera.h"
#include "level/runtime/ILevelSaveService.h"
#include "level/services/ICheckPointService.h"
#include "level/services/IFinishReachService.h"
#include "level/services/IIngameTutorialService.h"
#include "level/services/ILevelCoinsService.h"
#include "level/services/IPlayTimeService.h"
#include "level/services/IPortalService.h"
#include "player/TouchPanel.h"

namespace clamber {

void RegisterLevelRuntimeTypes() {
    engine::TypeRegistry& registry = engine::TypeRegistry::Current();
    // Both interfaces lead to the same controller: IGameContext for code that runs any game,
    // IMainGameMode for code that needs level details.
    registry.RegisterComponent<MainGameMode>().As<IGameContext, IMainGameMode>();
    registry.RegisterComponent<LevelObjectId>();
    registry.RegisterComponent<LevelObjectIdManager>();
    // The fields are named by strings, so the compiler won't notice when a name here and the
    // installer's binding drift apart.
    registry.RegisterComponent<GameSceneInstaller>()
        .As<SceneInstaller>()
        .NeedsField("_levelContextContainer")
        .NeedsField("_touchPanel")
        .NeedsField("_camera")
        .NeedsField("_hint");
    registry.RegisterComponent<StandaloneLevelOverlay>().As<engine::IBackHandler>().NeedsField("_text");
    registry.RegisterDataAsset<StandaloneLevelServicesInstaller>();
}

}  // namespace clamber
