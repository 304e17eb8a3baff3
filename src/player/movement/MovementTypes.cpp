/*
 * Tells the current type registry about the movement components and two asset types, along with
 * what some of them depend on. It is a single pass of calls that keeps no state of its own.
 */
#include "player/movement/MovementTypes.h"

#include "common/ScriptableLayerMask.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/Rigidbody2D.h"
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
    engine::TypeRegistry& registry = engine::TypeRegistry::Current();
    registry.RegisterDataAsset<StickyMovementParams>();
    registry.RegisterDataAsset<ScriptableLayerMask>();
    // The controller fetches its Rigidbody2D in Awake, and its Tick returns at once without one,
    // hence the declared need.
    registry.RegisterComponent<StickyMovementController>().As<IMovable>().Needs<engine::Rigidbody2D>();
    registry.RegisterComponent<SurfaceMovementParamsContainer>();
    registry.RegisterComponent<MovementParametersTrigger>();
    registry.RegisterComponent<SurfaceSlideTimeSetup>();
    registry.RegisterComponent<BouncingSurface>();
    registry.RegisterComponent<StickySurface>();
    // The string must match the name MovingSurface::Bind gives the field. Start still copes with a
    // null end point by logging a warning and staying put.
    registry.RegisterComponent<MovingSurface>().NeedsField("_endPoint");
    registry.RegisterComponent<RotatingSurface>();
    registry.RegisterComponent<AirFlow>();
    registry.RegisterComponent<MovementLabDriver>().Needs<StickyMovementController>();
}

}  // namespace clamber
