#pragma once

namespace clamber {

// Registers the components of the character's effects (the magnet and the effect markers) for scene loading.
void RegisterCharacterEffectTypes();

}  // namespace clamber
