#include "player/CharacterEffectTypes.h"

#include "engine/data/TypeRegistry.h"
#include "player/CharacterEffectGraphics.h"
#include "player/Magnet.h"

namespace clamber {

void RegisterCharacterEffectTypes() {
    auto& registry = engine::TypeRegistry::Instance();
    registry.RegisterComponent<Magnet>("Magnet");
    registry.RegisterComponent<CharacterEffectGraphics>("CharacterEffectGraphics");
}

}  // namespace clamber
