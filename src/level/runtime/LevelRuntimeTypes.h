#pragma once

namespace clamber {

// Registers MainGameMode, LevelObjectId and LevelObjectIdManager for scene files.
void RegisterLevelRuntimeTypes();

}  // namespace clamber
