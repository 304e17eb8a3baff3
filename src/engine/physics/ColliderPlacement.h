#pragma once

#include "engine/physics/Affine2.h"
#include "engine/physics/BodyRecord.h"
#include "engine/physics/RecordTable.h"

class b2World;

namespace engine {

class Box2dShapes;
class Collider2D;
class DeferredMoves;
class GroundBodies;
class Rigidbody2D;
struct ColliderRecord;

// Which Box2D body a collider's fixtures live on, and keeping them there as its transform changes: the body of
// the nearest Rigidbody2D on its object or above it, else a ground body, else (once it keeps moving) a static
// body of its own, which moves when something next looks (DeferredMoves).
class ColliderPlacement {
public:
    ColliderPlacement(b2World& world, Box2dShapes& shapes, GroundBodies& ground, DeferredMoves& deferred,
                      const RecordTable<BodyRecord>& bodies)
        : _world(world), _shapes(shapes), _ground(ground), _deferred(deferred), _bodies(bodies) {}

    // The record of the nearest Rigidbody2D in this world on the collider's object or above it.
    BodyRecord* FindBodyFor(const Collider2D& collider) const;
    void Attach(ColliderRecord& record);
    void Detach(ColliderRecord& record);
    // Its shape's parameters changed.
    void Rebuild(ColliderRecord& record);
    // Its transform changed.
    void Sync(ColliderRecord& record);

private:
    Affine2 ShapeToBody(const Collider2D& collider, const Rigidbody2D* body) const;
    void GiveOwnBody(ColliderRecord& record);

    b2World& _world;
    Box2dShapes& _shapes;
    GroundBodies& _ground;
    DeferredMoves& _deferred;
    const RecordTable<BodyRecord>& _bodies;
};

}  // namespace engine
