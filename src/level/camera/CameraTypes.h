#pragma once

namespace clamber {

// Makes LevelCamera, SplineCameraZone, ParallaxLayer and LevelCameraParams known to scene and asset files.
void RegisterCameraTypes();

}  // namespace clamber
