#include "player/PlayerTypes.h"

#include "engine/data/TypeRegistry.h"
#include "level/camera/LevelCamera.h"
#include "level/services/ICheckPointService.h"
#include "level/services/IIngameTutorialService.h"
#include "level/services/ILevelCoinsService.h"
#include "level/services/IPortalService.h"
#include "player/Player.h"
#include "player/PlayerParameters.h"
#include "player/TouchPanel.h"

namespace clamber {

void RegisterPlayerTypes() {
    auto& registry = engine::TypeRegistry::Instance();
    registry.RegisterComponent<Player>("Player", {"ALevelObject", "IPlayer", "IDamageable"});
    registry.RegisterDataAsset<PlayerParameters>("PlayerParameters");
}

}  // namespace clamber
