#include "player/movement/MovementTypes.h"

#include "common/ScriptableLayerMask.h"
#include "engine/data/TypeRegistry.h"
#include "player/movement/AirFlow.h"
#include "player/movement/BouncingSurface.h"
#include "player/movement/MovementLabDriver.h"
#include "player/movement/MovementParametersTrigger.h"
#include "player/movement/MovingSurface.h"
#include "player/movement/RotatingSurface.h"
#include "player/movement/StickyMovementController.h"
#include "player/movement/StickyMovementParams.h"
#include "player/movement/StickySurface.h"
#include "player/movement/SurfaceMovementParamsContainer.h"
#include "player/movement/SurfaceSlideTimeSetup.h"

namespace clamber {

void RegisterMovementTypes() {
    engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
    registry.RegisterDataAsset<StickyMovementParams>("StickyMovementParams");
    registry.RegisterDataAsset<ScriptableLayerMask>("ScriptableLayerMask");
    registry.RegisterComponent<StickyMovementController>("StickyMovementController", {"IMovable"});
    registry.RegisterComponent<SurfaceMovementParamsContainer>("SurfaceMovementParamsContainer");
    registry.RegisterComponent<MovementParametersTrigger>("MovementParametersTrigger");
    registry.RegisterComponent<SurfaceSlideTimeSetup>("SurfaceSlideTimeSetup");
    registry.RegisterComponent<BouncingSurface>("BouncingSurface");
    registry.RegisterComponent<StickySurface>("StickySurface");
    registry.RegisterComponent<MovingSurface>("MovingSurface");
    registry.RegisterComponent<RotatingSurface>("RotatingSurface");
    registry.RegisterComponent<AirFlow>("AirFlow");
    registry.RegisterComponent<MovementLabDriver>("MovementLabDriver");
}

}  // namespace clamber
