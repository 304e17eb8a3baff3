#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Affine2.h"
#include "engine/physics/Collider2D.h"

class b2Body;
class b2Fixture;

namespace engine {

struct BodyRecord;

// What the physics world keeps of a collider while it takes part: where its fixtures live and what they were
// built from. Its fixtures' user data point here.
struct ColliderRecord {
    // Where its fixtures live. Static colliders share the world's ground bodies (Box2D's step walks every body,
    // so thousands of scenery bodies would cost every step); one that keeps moving gets a body of its own.
    enum class Placement : uint8_t { None, Ground, OwnBody, Rigidbody };

    ColliderRecord(Collider2D& owner, uint32_t pairSerial) : collider(&owner), self(&owner), serial(pairSerial) {}

    Collider2D* collider;
    Ref<Collider2D> self;  // made here, so that contact pairs copy it instead of making one in a step
    uint32_t serial;       // identity of the collider in contact pairs (lower first)

    BodyRecord* attached = nullptr;  // its Rigidbody2D's record; nullptr while static
    b2Body* body = nullptr;
    Placement placement = Placement::None;
    uint8_t groundMoves = 0;   // transform changes while on a ground body
    int32_t groundChunk = -1;  // which ground body, while on one
    std::vector<b2Fixture*> fixtures;
    float reach = 0.0f;  // how far its shapes reach from its body's origin, their radius included
    Affine2 toBody;      // from the collider's local frame into its body's
    uint64_t syncedVersion = 0;

    // On a body of its own: where the body is to be moved when something next looks (DeferredMoves).
    Pose2 pendingPose;
    int32_t waitingSlot = -1;
};

}  // namespace engine
