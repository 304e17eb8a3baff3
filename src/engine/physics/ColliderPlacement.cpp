/*
 * Decides which Box2D body carries a collider's fixtures and keeps them matched to its transform.
 * A collider with a registered Rigidbody2D on its object or above joins that body; any other
 * starts on a ground body and gets a static body of its own once it keeps moving. Attach and
 * Detach bracket a record's stay, with Sync and Rebuild in between, and the record's placement
 * selects the path each takes. Whenever fixtures of a Rigidbody2D change, its mass is worked out
 * again.
 */
#include "engine/physics/ColliderPlacement.h"

#include <box2d/box2d.h>

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BodySettings.h"
#include "engine/physics/Box2dConvert.h"
#include "engine/physics/Box2dShapes.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderRecord.h"
#include "engine/physics/DeferredMoves.h"
#include "engine/physics/GroundBodies.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

using box2d::ToB2;
using Placement = ColliderRecord::Placement;

BodyRecord* ColliderPlacement::FindBodyFor(const Collider2D& collider) const {
    for (const Transform* t = &collider.transform(); t != nullptr; t = t->parent()) {
        for (const auto& component : t->gameObject().components()) {
            auto* body = dynamic_cast<Rigidbody2D*>(component.get());
            if (body == nullptr) {
                continue;
            }
            // A Rigidbody2D without a record doesn't count, so the search goes on to the next one
            // or further up.
            if (BodyRecord* record = _bodies.Find(body->handle())) {
                return record;
            }
        }
    }
    return nullptr;
}

Affine2 ColliderPlacement::ShapeToBody(const Collider2D& collider, const Rigidbody2D* body) const {
    const Transform& owner = body != nullptr ? body->transform() : collider.transform();
    const glm::mat4& ownerWorld = owner.localToWorldMatrix();
    // The owner's scale and shear stay in the shapes; its position and turn are the body's.
    Affine2 ownerShape = Pose2::FromMatrix(ownerWorld).Localize(Affine2::FromMatrix(ownerWorld));
    ownerShape.translation = glm::vec2(0.0f);
    if (&owner == &collider.transform()) {
        return ownerShape;
    }
    // Relative to the body through the local transforms, so the result doesn't carry the rounding of large
    // world coordinates.
    glm::mat4 relative(1.0f);
    for (const Transform* t = &collider.transform(); t != nullptr && t != &owner; t = t->parent()) {
        glm::mat4 local = glm::translate(glm::mat4(1.0f), t->localPosition()) * glm::mat4_cast(t->localRotation()) *
                          glm::scale(glm::mat4(1.0f), t->localScale());
        // Parents multiply from the left: for a collider under P under the owner, the result is
        // P's local matrix times the collider's.
        relative = local * relative;
    }
    Affine2 inOwner = Affine2::FromMatrix(relative);
    // The owner's scale applies to the distance as well: a child at x 1.5 under an owner scaled by
    // 2 sits at 3 in the body's frame.
    return Affine2{ownerShape.linear * inOwner.linear, ownerShape.linear * inOwner.translation};
}

void ColliderPlacement::Attach(ColliderRecord& record) {
    const Collider2D& collider = *record.collider;
    BodyRecord* body = FindBodyFor(collider);
    record.attached = body;
    if (body != nullptr) {
        record.placement = Placement::Rigidbody;
        record.body = body->body;
        record.toBody = ShapeToBody(collider, body->rigidbody);
        body->colliders.push_back(&record);
        _shapes.Build(record);
    } else {
        record.placement = Placement::Ground;
        // On the ground the shapes take the full world matrix, position and turn included.
        record.toBody = Affine2::FromMatrix(collider.transform().localToWorldMatrix());
        // Starts the count again, so the first move after attaching is still handled on the
        // ground.
        record.groundMoves = 0;
        _ground.Place(record);
    }
    record.syncedVersion = collider.transform().version();
    if (body != nullptr) {
        // Has to follow Build, since the inertia comes from the fixtures.
        BodySettings::ApplyMass(*body);
    }
}

void ColliderPlacement::Detach(ColliderRecord& record) {
    switch (record.placement) {
        case Placement::None:
            return;
        case Placement::OwnBody:
            // Comes before the body is destroyed, so no deferred move is left pointing at it.
            _deferred.Forget(record);
            _shapes.DestroyBody(*record.body);
            // Destroying the body destroyed its fixtures too, so the list is only cleared, not
            // unbuilt.
            record.fixtures.clear();
            record.reach = 0.0f;
            break;
        case Placement::Ground:
            _ground.Remove(record);
            break;
        case Placement::Rigidbody:
            _shapes.Unbuild(record);
            break;
    }
    if (BodyRecord* body = record.attached) {
        std::erase(body->colliders, &record);
        // The remaining shapes now decide the inertia alone.
        BodySettings::ApplyMass(*body);
    }
    record.body = nullptr;
    record.placement = Placement::None;
    record.attached = nullptr;
}

// Makes the fixtures again at the record's present toBody, for changes of shape and not of place.
// The record must be attached, as Build needs its body.
void ColliderPlacement::Rebuild(ColliderRecord& record) {
    if (record.placement == Placement::Ground) {
        _ground.Remove(record);
        _ground.Place(record);
        return;
    }
    _shapes.Unbuild(record);
    _shapes.Build(record);
    _deferred.Refresh(record);
    if (record.attached != nullptr) {
        BodySettings::ApplyMass(*record.attached);
    }
}

void ColliderPlacement::Sync(ColliderRecord& record) {
    const Transform& transform = record.collider->transform();
    record.syncedVersion = transform.version();
    switch (record.placement) {
        case Placement::None:
            return;
        case Placement::Ground:
            // Placed once after it was made: stays on a ground body. Moved again: it is a moving one.
            if (record.groundMoves++ == 0) {
                _ground.Remove(record);
                record.toBody = Affine2::FromMatrix(transform.localToWorldMatrix());
                _ground.Place(record);
            } else {
                GiveOwnBody(record);
            }
            return;
        case Placement::OwnBody:
        case Placement::Rigidbody:
            break;
    }
    Affine2 toBody = ShapeToBody(*record.collider, record.attached != nullptr ? record.attached->rigidbody : nullptr);
    // Moving a collider with its own body, or one carried along by its Rigidbody2D, leaves this
    // mapping nearly the same, so the fixtures survive. A change of scale, or of place relative to
    // the body, rebuilds them.
    if (!toBody.NearlyEquals(record.toBody)) {
        record.toBody = toBody;
        _shapes.Unbuild(record);
        _shapes.Build(record);
        _deferred.Refresh(record);
        if (record.attached != nullptr) {
            BodySettings::ApplyMass(*record.attached);
        }
    }
    if (record.placement == Placement::OwnBody) {
        Pose2 pose = Pose2::FromMatrix(transform.localToWorldMatrix());
        // A broken pose is passed over, and the body stays where it was.
        if (pose.IsFinite()) {
            _deferred.Defer(record, pose);
        }
    }
}

void ColliderPlacement::GiveOwnBody(ColliderRecord& record) {
    // Comes first, while the record still describes its place on the ground; the body and
    // placement are overwritten below.
    _ground.Remove(record);
    const Collider2D& collider = *record.collider;
    Pose2 pose = Pose2::FromMatrix(collider.transform().localToWorldMatrix());
    if (!pose.IsFinite()) {
        Log::Warning("{} has a broken transform; its collider waits at the origin", collider.gameObject().name());
        pose = Pose2{};
    }
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToB2(pose.position);
    def.angle = pose.angle;
    record.body = _world.CreateBody(&def);
    record.placement = Placement::OwnBody;
    // The new body carries position and turn, so the world matrix used on the ground is replaced
    // by scale and shear alone. Keeping it would apply the position twice.
    record.toBody = ShapeToBody(collider, nullptr);
    _shapes.Build(record);
}

}  // namespace engine
