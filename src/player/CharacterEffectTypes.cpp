/*
 * Makes Magnet and CharacterEffectGraphics known to the type registry that is current at the call.
 */
#include "player/CharacterEffectTypes.h"

#include "engine/data/TypeRegistry.h"
#include "player/CharacterEffectGraphics.h"
#include "player/Magnet.h"

namespace clamber {

void RegisterCharacterEffectTypes() {
    auto& registry = engine::TypeRegistry::Current();
    registry.RegisterComponent<Magnet>();
    registry.RegisterComponent<CharacterEffectGraphics>();
}

}  // namespace clamber
