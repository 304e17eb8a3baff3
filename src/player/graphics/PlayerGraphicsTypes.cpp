/*
 * Enters this folder's five components in the registry that is current when the function is
 * called.
 */
#include "player/graphics/PlayerGraphicsTypes.h"

#include "engine/data/TypeRegistry.h"
#include "meta/IPlayerSkinService.h"  // complete: registering PlayerGraphics instantiates its injection
#include "player/graphics/CharacterRigDevDriver.h"
#include "player/graphics/EarShake.h"
#include "player/graphics/MoveDirectionRotation.h"
#include "player/graphics/PlayerGraphics.h"
#include "player/graphics/RigPositionConstraint.h"

namespace clamber {

void RegisterPlayerGraphicsTypes() {
    auto& registry = engine::TypeRegistry::Current();
    // Each call is a template instantiated on the component, so adding one here also means
    // including the header that defines its class.
    registry.RegisterComponent<PlayerGraphics>();
    registry.RegisterComponent<RigPositionConstraint>();
    registry.RegisterComponent<EarShake>();
    registry.RegisterComponent<MoveDirectionRotation>();
    registry.RegisterComponent<CharacterRigDevDriver>();
}

}  // namespace clamber
