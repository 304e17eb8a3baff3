/*
 * Forwards static calls to the current physics world, looked up anew on each call, so no world is
 * held on to here. With none running, queries return empty results and the other calls do nothing.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

RaycastHit2D Physics2D::RayCast(glm::vec2 origin, glm::vec2 direction, float distance, uint32_t layerMask) {
    PhysicsWorld* world = PhysicsWorld::TryCurrent();
    return world != nullptr ? world->RayCast(origin, direction, distance, layerMask) : RaycastHit2D{};
}

Collider2D* Physics2D::OverlapPoint(glm::vec2 point, uint32_t layerMask) {
    PhysicsWorld* world = PhysicsWorld::TryCurrent();
    return world != nullptr ? world->OverlapPoint(point, layerMask) : nullptr;
}

glm::vec2 Physics2D::gravity() {
    PhysicsWorld* world = PhysicsWorld::TryCurrent();
    return world != nullptr ? world->gravity() : glm::vec2(0.0f);
}

void Physics2D::SetGravity(glm::vec2 value) {
    // A value set while no world exists is dropped, not kept for the next one.
    if (PhysicsWorld* world = PhysicsWorld::TryCurrent()) {
        world->SetGravity(value);
    }
}

void Physics2D::SyncTransforms() {
    if (PhysicsWorld* world = PhysicsWorld::TryCurrent()) {
        world->SyncTransforms();
    }
}

}  // namespace engine
