#pragma once

namespace clamber {

// Registers the moving platform and the motion and effect components for scene files.
void RegisterLevelObjectTypes();

}  // namespace clamber
