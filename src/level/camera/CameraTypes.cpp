#include "level/camera/CameraTypes.h"

#include "common/ScriptableLayerMask.h"
#include "engine/data/TypeRegistry.h"
#include "level/camera/LevelCamera.h"
#include "level/camera/LevelCameraParams.h"
#include "level/camera/ParallaxLayer.h"
#include "level/camera/SplineCameraZone.h"

namespace clamber {

void RegisterCameraTypes() {
    auto& registry = engine::TypeRegistry::Current();
    registry.RegisterComponent<LevelCamera>();
    registry.RegisterComponent<SplineCameraZone>();
    registry.RegisterComponent<ParallaxLayer>();
    registry.RegisterDataAsset<LevelCameraParams>();
    // Also registered with the movement types; the camera's bounds must load without them.
    registry.RegisterDataAsset<ScriptableLayerMask>();
}

}  // namespace clamber
