#pragma once

namespace clamber {

// Registers the movement components and parameter assets (and the shared layer-mask asset) for scene and
// asset files. The physics types are registered separately (engine::RegisterPhysicsTypes).
void RegisterMovementTypes();

}  // namespace clamber
