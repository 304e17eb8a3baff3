#pragma once

namespace clamber {

// Makes LevelCamera, SplineCameraZone and LevelCameraParams known to scene and asset files.
void RegisterCameraTypes();

}  // namespace clamber
