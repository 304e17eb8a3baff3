/*
 * Keeps Box2D bodies and their transforms in agreement, in both directions. Around a step the
 * order is ApplyMoveRequests, the simulation, FinishMoveRequests, then WriteBack, which records
 * the landed pose and passes it to the transform. Every transform write here goes through Show,
 * which notes the resulting version so that FollowTransform doesn't take it for an outside move.
 * Interpolated poses touch the transform alone; the body keeps its simulated pose.
 */
#include "engine/physics/BodyPoses.h"

#include <box2d/box2d.h>

#include <cmath>

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/physics/BodyRecord.h"
#include "engine/physics/Box2dConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderRecord.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

using box2d::ToB2;
using box2d::ToGlm;

// Shortest turn from one angle to another, for blending poses.
float LerpAngle(float from, float to, float t) {
    // The remainder lies within half a turn either way: from 3.0 to -3.0 the raw difference is
    // -6.0, but the turn taken is about +0.28. The result isn't wrapped back into one turn.
    float delta = std::remainder(to - from, 2.0f * b2_pi);
    return from + delta * t;
}

bool SamePose(const Pose2& a, const Pose2& b) {
    return a.position == b.position && a.angle == b.angle;
}

}  // namespace

// Asking clears the flag, so a caller that gets true has to do the sync; the next call won't
// repeat it.
bool BodyPoses::SyncDue() {
    if (_stamp.Advanced()) {
        _pendingSync = true;
    }
    bool due = _pendingSync;
    _pendingSync = false;
    return due;
}

void BodyPoses::FollowTransform(BodyRecord& record) {
    const Transform& transform = record.rigidbody->transform();
    uint64_t version = transform.version();
    if (version == record.syncedVersion) {
        return;
    }
    // Noted before the finite check, so a broken transform is tried once per change and not on
    // every sync.
    record.syncedVersion = version;
    Pose2 pose = Pose2::FromMatrix(transform.localToWorldMatrix());
    if (!pose.IsFinite()) {
        return;
    }
    record.body->SetTransform(ToB2(pose.position), pose.angle);
    // With all three poses equal, interpolation doesn't sweep from the old place, and WriteBack
    // writes nothing unless the body moves.
    record.previousPose = record.currentPose = record.writtenPose = pose;
}

void BodyPoses::Teleport(BodyRecord& record, const Pose2& pose) {
    record.body->SetTransform(ToB2(pose.position), pose.angle);
    record.previousPose = record.currentPose = pose;
    Show(record, pose);
}

void BodyPoses::ApplyMoveRequests(const std::vector<BodyRecord*>& bodies, float dt) {
    for (BodyRecord* body : bodies) {
        b2Body* b = body->body;
        if (body->hasMoveRequest) {
            body->velocityBeforeMove = ToGlm(b->GetLinearVelocity());
            // Static bodies ignore velocities, so they are placed directly.
            if (b->GetType() == b2_staticBody) {
                b->SetTransform(ToB2(body->moveTarget), b->GetAngle());
            } else {
                // The speed that covers the distance in one step: 1 m to go with dt 0.02 gives 50
                // m/s.
                b->SetLinearVelocity(ToB2((body->moveTarget - ToGlm(b->GetPosition())) / dt));
            }
        }
        if (body->hasRotationRequest) {
            body->angularVelocityBeforeMove = b->GetAngularVelocity();
            if (b->GetType() == b2_staticBody) {
                b->SetTransform(b->GetPosition(), body->rotationTarget);
            } else {
                // Turns the shorter way round, as LerpAngle does.
                b->SetAngularVelocity(std::remainder(body->rotationTarget - b->GetAngle(), 2.0f * b2_pi) / dt);
            }
        }
        // Read after both requests, so it includes the velocity made up for a move.
        body->velocityInStep = ToGlm(b->GetLinearVelocity());
    }
}

void BodyPoses::FinishMoveRequests(const std::vector<BodyRecord*>& bodies) {
    for (BodyRecord* body : bodies) {
        b2Body* b = body->body;
        if (body->hasMoveRequest || body->hasRotationRequest) {
            // Exactly where asked: Box2D's integration rounds, and it caps a step's travel.
            b2Vec2 position = body->hasMoveRequest ? ToB2(body->moveTarget) : b->GetPosition();
            float angle = body->hasRotationRequest ? body->rotationTarget : b->GetAngle();
            // SetTransform also updates the body's broad-phase proxies, so it is skipped when the
            // body already landed exactly.
            if (position != b->GetPosition() || angle != b->GetAngle()) {
                b->SetTransform(position, angle);
            }
        }
        if (body->hasMoveRequest) {
            // The step's velocity served only to reach the target; kept, it would send the body
            // flying on. What contacts did to it during the step is dropped too.
            b->SetLinearVelocity(ToB2(body->velocityBeforeMove));
            body->hasMoveRequest = false;
        }
        if (body->hasRotationRequest) {
            b->SetAngularVelocity(body->angularVelocityBeforeMove);
            body->hasRotationRequest = false;
        }
    }
}

void BodyPoses::WriteBack(const std::vector<BodyRecord*>& bodies) {
    for (BodyRecord* body : bodies) {
        b2Body* b = body->body;
        Pose2 pose{ToGlm(b->GetPosition()), b->GetAngle()};
        body->previousPose = body->currentPose;
        body->currentPose = pose;
        // Compared with what the transform was last given, not with the previous simulated pose,
        // because an interpolated pose may have been written since. A resting body leaves its
        // transform's version alone.
        if (!SamePose(pose, body->writtenPose)) {
            Show(*body, pose);
        }
    }
}

void BodyPoses::Show(BodyRecord& record, const Pose2& pose) {
    // Changes made by others before this one must still be synced; this one must not.
    if (_stamp.Advanced()) {
        _pendingSync = true;
    }
    Transform& transform = record.rigidbody->transform();
    transform.SetPosition(glm::vec3(pose.position, transform.position().z));
    // The new rotation is about z only, so it is written only on a changed angle; otherwise any
    // tilt about x or y would be lost on every move.
    if (pose.angle != record.writtenPose.angle) {
        transform.SetRotation(glm::angleAxis(pose.angle, glm::vec3(0.0f, 0.0f, 1.0f)));
    }
    record.writtenPose = pose;
    // Swallows the change just made, so SyncDue doesn't report it.
    _stamp.Advanced();
    record.syncedVersion = transform.version();
    // Colliders on the body's own object share this transform and would otherwise look moved.
    // Those on other objects keep their version.
    for (ColliderRecord* collider : record.colliders) {
        if (&collider->collider->transform() == &transform) {
            collider->syncedVersion = transform.version();
        }
    }
    if (transform.childCount() > 0) {
        _pendingSync = true;  // colliders below moved along
    }
}

void BodyPoses::ShowInterpolated(const std::vector<BodyRecord*>& bodies, float alpha) {
    for (BodyRecord* body : bodies) {
        const Rigidbody2D& rigidbody = *body->rigidbody;
        if (!rigidbody.interpolate() || rigidbody.bodyType() == RigidbodyType2D::Static) {
            continue;
        }
        // From x 2 to x 4 with alpha 0.25, the body is shown at 2.5.
        Pose2 shown{glm::mix(body->previousPose.position, body->currentPose.position, alpha),
                    LerpAngle(body->previousPose.angle, body->currentPose.angle, alpha)};
        if (SamePose(shown, body->writtenPose)) {
            continue;
        }
        Show(*body, shown);
        body->showingInterpolated = true;
        // Taken after Show, so any later difference means someone else moved the transform.
        body->interpolatedVersion = rigidbody.transform().version();
    }
}

void BodyPoses::ShowSimulated(const std::vector<BodyRecord*>& bodies) {
    for (BodyRecord* body : bodies) {
        if (!body->showingInterpolated) {
            continue;
        }
        body->showingInterpolated = false;
        // Placed by someone since: leave it, and the next sync teleports the body there.
        if (body->rigidbody->transform().version() == body->interpolatedVersion) {
            Show(*body, body->currentPose);
        }
    }
}

}  // namespace engine
