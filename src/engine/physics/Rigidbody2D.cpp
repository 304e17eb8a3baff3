/*
 * Puts a component's settings, pose and velocities in front of the Box2D body that the current
 * physics world keeps for it. Calls look the body's record up by handle; without one, poses come
 * from the transform, while velocities and move requests wait in members. OnEnable makes the body
 * and hands those members over, and OnDisable saves the velocities before removing it. Angles are
 * degrees for callers and radians in the members, the record and Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldBinder.h"
#include "engine/physics/BodyRecord.h"
#include "engine/physics/Box2dConvert.h"
#include "engine/physics/ColliderRecord.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

using box2d::IsFinite;
using box2d::ToB2;
using box2d::ToGlm;

constexpr float kDegreesPerRadian = 57.29578f;

}  // namespace

Rigidbody2D::~Rigidbody2D() {
    // The world can be gone before the component is, so its absence is accepted here.
    if (PhysicsWorld* world = PhysicsWorld::TryCurrent()) {
        world->RemoveBody(_handle);
    }
}

// Looked up afresh on each call instead of keeping a pointer, because the record can go away while
// the handle stays. Null means no world or no body.
BodyRecord* Rigidbody2D::Record() const {
    PhysicsWorld* world = PhysicsWorld::TryCurrent();
    return world != nullptr ? world->Find(_handle) : nullptr;
}

BodyRecord* Rigidbody2D::SyncedRecord() const {
    PhysicsWorld* world = PhysicsWorld::TryCurrent();
    BodyRecord* record = world != nullptr ? world->Find(_handle) : nullptr;
    // Carries the body to a transform moved since the last step, so that the pose read next isn't
    // out of date. Callers that don't read the pose use Record() instead.
    if (record != nullptr) {
        world->FollowTransform(*record);
    }
    return record;
}

void Rigidbody2D::SetBodyType(RigidbodyType2D value) {
    // Stored before the call below, which passes only the handle and not the new value.
    _bodyType = value;
    if (PhysicsWorld* world = PhysicsWorld::TryCurrent()) {
        world->ApplySettings(_handle);
    }
}

glm::vec2 Rigidbody2D::position() const {
    BodyRecord* record = SyncedRecord();
    if (record == nullptr) {
        return glm::vec2(transform().position());
    }
    return ToGlm(record->body->GetPosition());
}

void Rigidbody2D::SetPosition(glm::vec2 value) {
    if (!IsFinite(value)) {
        Log::Warning("{}: ignored a position that isn't a number", gameObject().name());
        return;
    }
    BodyRecord* record = SyncedRecord();
    if (record == nullptr) {
        // Only x and y are the caller's; the object keeps its depth.
        transform().SetPosition(glm::vec3(value, transform().position().z));
        return;
    }
    // The angle comes from the synced body, so a turn just given to the transform survives this
    // change of position.
    PhysicsWorld::TryCurrent()->Teleport(*record, Pose2{value, record->body->GetAngle()});
}

float Rigidbody2D::rotation() const {
    BodyRecord* record = SyncedRecord();
    if (record == nullptr) {
        // The matrix yields radians, like the body's angle below.
        return Pose2::FromMatrix(transform().localToWorldMatrix()).angle * kDegreesPerRadian;
    }
    return record->body->GetAngle() * kDegreesPerRadian;
}

void Rigidbody2D::SetRotation(float degrees) {
    if (!std::isfinite(degrees)) {
        return;
    }
    // 90 degrees becomes about 1.5708 radians.
    float radians = degrees / kDegreesPerRadian;
    BodyRecord* record = SyncedRecord();
    if (record == nullptr) {
        // Replaces the whole rotation with a turn about z, so a tilt about x or y is lost.
        transform().SetRotation(glm::angleAxis(radians, glm::vec3(0.0f, 0.0f, 1.0f)));
        return;
    }
    PhysicsWorld::TryCurrent()->Teleport(*record, Pose2{ToGlm(record->body->GetPosition()), radians});
}

void Rigidbody2D::MovePosition(glm::vec2 target) {
    if (!IsFinite(target)) {
        Log::Warning("{}: ignored a move to a position that isn't a number", gameObject().name());
        return;
    }
    if (BodyRecord* record = Record()) {
        // Nothing moves yet: the request sits in the record for the next step, and a second call
        // before then overwrites the target.
        record->hasMoveRequest = true;
        record->moveTarget = target;
    } else {
        // Waits for OnEnable, which copies it into the new record.
        _keptMove = target;
    }
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!std::isfinite(degrees)) {
        return;
    }
    if (BodyRecord* record = Record()) {
        record->hasRotationRequest = true;
        record->rotationTarget = degrees / kDegreesPerRadian;
    } else {
        _keptRotation = degrees / kDegreesPerRadian;
    }
}

glm::vec2 Rigidbody2D::velocity() const {
    BodyRecord* record = Record();
    // While registered, the body's value counts, since the simulation changes it without touching
    // _velocity.
    return record != nullptr ? ToGlm(record->body->GetLinearVelocity()) : _velocity;
}

void Rigidbody2D::SetVelocity(glm::vec2 value) {
    if (!IsFinite(value)) {
        return;
    }
    _velocity = value;
    if (BodyRecord* record = Record()) {
        record->body->SetLinearVelocity(ToB2(value));
    }
}

float Rigidbody2D::angularVelocity() const {
    BodyRecord* record = Record();
    // Both sources are in radians per second, so one conversion serves either.
    return (record != nullptr ? record->body->GetAngularVelocity() : _angularVelocity) * kDegreesPerRadian;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) {
        return;
    }
    // 180 degrees per second is kept as about 3.1416 radians per second, the unit OnEnable passes
    // on.
    _angularVelocity = degreesPerSecond / kDegreesPerRadian;
    if (BodyRecord* record = Record()) {
        record->body->SetAngularVelocity(_angularVelocity);
    }
}

void Rigidbody2D::AddForce(glm::vec2 force, ForceMode2D mode) {
    BodyRecord* record = Record();
    // Unlike a velocity, a force given while there is no body is dropped, not kept for later.
    if (record == nullptr || !IsFinite(force)) {
        return;
    }
    if (mode == ForceMode2D::Impulse) {
        // An impulse changes the velocity at once by impulse over mass: 6 on a dynamic body of
        // mass 2 adds 3. A force acts over the next step instead. The `true` wakes a sleeping
        // body, which would otherwise ignore either.
        record->body->ApplyLinearImpulseToCenter(ToB2(force), true);
    } else {
        record->body->ApplyForceToCenter(ToB2(force), true);
    }
}

void Rigidbody2D::SetGravityScale(float value) {
    _gravityScale = value;
    if (PhysicsWorld* world = PhysicsWorld::TryCurrent()) {
        world->ApplySettings(_handle);
    }
}

void Rigidbody2D::SetMass(float value) {
    _mass = value;
    if (PhysicsWorld* world = PhysicsWorld::TryCurrent()) {
        world->ApplyMass(_handle);
    }
}

void Rigidbody2D::SetFreezeRotation(bool value) {
    _freezeRotation = value;
    if (PhysicsWorld* world = PhysicsWorld::TryCurrent()) {
        world->ApplySettings(_handle);
    }
}

// Builds a new list on each call, empty while unregistered; the colliders in it stay owned
// elsewhere.
std::vector<Collider2D*> Rigidbody2D::attachedColliders() const {
    std::vector<Collider2D*> colliders;
    if (BodyRecord* record = Record()) {
        for (const ColliderRecord* collider : record->colliders) {
            colliders.push_back(collider->collider);
        }
    }
    return colliders;
}

// Only the settings are bound; velocities and waiting requests are run-time state and stay out of
// the data.
void Rigidbody2D::Bind(FieldBinder& binder) {
    binder.Field("_bodyType", _bodyType);
    binder.Field("_gravityScale", _gravityScale);
    binder.Field("_mass", _mass);
    binder.Field("_linearDrag", _linearDrag);
    binder.Field("_angularDrag", _angularDrag);
    binder.Field("_freezeRotation", _freezeRotation);
    binder.Field("_interpolate", _interpolate);
}

void Rigidbody2D::OnEnable() {
    PhysicsWorld* world = PhysicsWorld::TryCurrent();
    if (world == nullptr) {
        throw GameError("No physics world for the body of " + gameObject().name());
    }
    // Already registered: adding again would overwrite the handle of the body it has.
    if (world->Find(_handle) != nullptr) {
        return;
    }
    // The handle has to be stored before the colliders are gathered and the record is looked up,
    // as both go by it.
    _handle = world->AddBody(*this, _velocity, _angularVelocity);
    world->GatherColliders(_handle);
    // Requests made while it was out of the world are the next step's.
    BodyRecord& record = *world->Find(_handle);
    if (_keptMove) {
        record.hasMoveRequest = true;
        record.moveTarget = *_keptMove;
    }
    if (_keptRotation) {
        record.hasRotationRequest = true;
        record.rotationTarget = *_keptRotation;
    }
    // Cleared once handed over, or the next enable would repeat an old move.
    _keptMove.reset();
    _keptRotation.reset();
}

void Rigidbody2D::OnDisable() {
    PhysicsWorld* world = PhysicsWorld::TryCurrent();
    BodyRecord* record = world != nullptr ? world->Find(_handle) : nullptr;
    if (record == nullptr) {
        return;
    }
    // Kept for when it comes back.
    _velocity = ToGlm(record->body->GetLinearVelocity());
    _angularVelocity = record->body->GetAngularVelocity();
    // Last, because the velocities above are read from the body that this removes.
    world->RemoveBody(_handle);
}

}  // namespace engine
