#include "level/runtime/LevelRuntimeTypes.h"

#include "engine/data/TypeRegistry.h"
#include "level/runtime/LevelObjectId.h"
#include "level/runtime/LevelObjectIdManager.h"
#include "level/runtime/MainGameMode.h"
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
    registry.RegisterComponent<MainGameMode>().As<IGameContext, IMainGameMode>();
    registry.RegisterComponent<LevelObjectId>();
    registry.RegisterComponent<LevelObjectIdManager>();
}

}  // namespace clamber
