/*
 * Adds the physics component types to the type registry, the concrete colliders also under their
 * shared base.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

// The types go to whichever registry is current at the time of the call.
void RegisterPhysicsTypes() {
    TypeRegistry& registry = TypeRegistry::Current();
    registry.RegisterComponent<Rigidbody2D>();
    registry.RegisterComponent<BoxCollider2D>().As<Collider2D>();
    registry.RegisterComponent<CircleCollider2D>().As<Collider2D>();
    registry.RegisterComponent<PolygonCollider2D>().As<Collider2D>();
    registry.RegisterComponent<EdgeCollider2D>().As<Collider2D>();
}

}  // namespace engine
