#pragma once

namespace clamber {

// Registers every level object for scene files: collectibles, triggers, hazards, checkpoints, the finish,
// portals, enemies and the hint bird, the moving platform and the motion and effect components.
void RegisterLevelObjectTypes();

}  // namespace clamber
