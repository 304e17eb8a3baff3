#pragma once

namespace clamber {

// Makes the HUD, the result, checkpoint and pause screens, the in-level shop and the level's popups known to
// scene and asset files.
void RegisterLevelUiTypes();

}  // namespace clamber
