#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/physics/Affine2.h"

class b2Body;

namespace engine {

class Rigidbody2D;
struct ColliderRecord;

// What the physics world keeps of a Rigidbody2D while it takes part: its Box2D body, its colliders, the move
// it was asked for and the poses it was simulated at and shown in.
struct BodyRecord {
    explicit BodyRecord(Rigidbody2D& owner) : rigidbody(&owner) {}

    Rigidbody2D* rigidbody;
    b2Body* body = nullptr;
    std::vector<ColliderRecord*> colliders;

    bool hasMoveRequest = false;
    glm::vec2 moveTarget{0.0f};
    bool hasRotationRequest = false;
    float rotationTarget = 0.0f;  // radians
    glm::vec2 velocityBeforeMove{0.0f};
    glm::vec2 velocityInStep{0.0f};  // what it moved with in the last step, before contacts changed it
    float angularVelocityBeforeMove = 0.0f;

    Pose2 previousPose;  // the two latest simulated poses, for interpolation
    Pose2 currentPose;
    Pose2 writtenPose;  // what the transform was last given
    uint64_t syncedVersion = 0;
    bool showingInterpolated = false;
    uint64_t interpolatedVersion = 0;
};

}  // namespace engine
