#pragma once

namespace clamber {

// Makes CustomizationRoom known to scene files.
void RegisterSceneTypes();

}  // namespace clamber
