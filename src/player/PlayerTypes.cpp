/*
 * Tells the current type registry about the player, its parameter asset and the character lab's
 * driver, along with the interfaces the player is found under and the fields each component needs.
 */
#include "player/PlayerTypes.h"

#include "engine/data/TypeRegistry.h"
#include "level/camera/LevelCamera.h"
#include "level/services/ICheckPointService.h"
#include "level/services/IIngameTutorialService.h"
#include "level/services/ILevelCoinsService.h"
#include "level/services/IPortalService.h"
#include "meta/IPlayerSkinService.h"
#include "player/CharacterLabDriver.h"
#include "player/Player.h"
#include "player/PlayerParameters.h"
#include "player/TouchPanel.h"

namespace clamber {

void RegisterPlayerTypes() {
    auto& registry = engine::TypeRegistry::Current();
    // Field names are plain strings here, so the compiler won't notice when a field is renamed and
    // this list isn't.
    registry.RegisterComponent<Player>()
        .As<ALevelObject, IPlayer, IDamageable>()
        .NeedsField("_stickyMovementController")
        .NeedsField("_collider")
        .NeedsField("_graphicsContainer")
        .NeedsField("_playerParameters");
    registry.RegisterDataAsset<PlayerParameters>();
    registry.RegisterComponent<CharacterLabDriver>()
        .NeedsField("_player")
        .NeedsField("_touchPanel")
        .NeedsField("_levelCamera")
        .NeedsField("_skins");
}

}  // namespace clamber
