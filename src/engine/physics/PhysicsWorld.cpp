/*
 * Keeps a Box2D world in step with the scene's transforms. Components add colliders and bodies and
 * hold handles; a handle whose record is gone makes the call do nothing. A step takes in changed
 * transforms, simulates, writes poses back and scans for overlaps, and the reports go out in a
 * separate later call. Queries take in changed transforms too, then move the deferred static
 * colliders within their reach before trusting Box2D's answer.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BodySettings.h"
#include "engine/physics/Box2dConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/QueryCallbacks.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

using box2d::IsFinite;
using box2d::ToB2;
using box2d::ToGlm;

constexpr int32 kVelocityIterations = 8;
constexpr int32 kPositionIterations = 3;

}  // namespace

PhysicsWorld::PhysicsWorld()
    : _world(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))),
      _id(_nextId++),
      _shapes(*_world),
      _ground(*_world, _shapes),
      _colliders(_id),
      _bodies(_id),
      _placement(*_world, _shapes, _ground, _deferred, _bodies) {
    if (_current != nullptr) {
        // The destructor doesn't run for an object whose constructor throws, so the world already
        // running stays current.
        throw GameError("A physics world is already running");
    }
    _current = this;
}

PhysicsWorld::~PhysicsWorld() {
    // The components' handles name this world, so they find nothing from here on.
    _contacts.Clear();
    // Declared first, the Box2D world would otherwise be destroyed last, after the records its
    // fixtures lead back to.
    _world.reset();
    if (_current == this) {
        _current = nullptr;
    }
}

PhysicsWorld& PhysicsWorld::Current() {
    if (_current == nullptr) {
        throw GameError("No PhysicsWorld is running");
    }
    return *_current;
}

glm::vec2 PhysicsWorld::gravity() const {
    return ToGlm(_world->GetGravity());
}

void PhysicsWorld::SetGravity(glm::vec2 value) {
    // A NaN or infinite value is ignored and the old gravity stays.
    if (IsFinite(value)) {
        _world->SetGravity(ToB2(value));
    }
}

bool PhysicsWorld::Touching(const Collider2D& a, const Collider2D& b) const {
    const ColliderRecord* first = Find(a.handle());
    const ColliderRecord* second = Find(b.handle());
    // Pairs are looked up by serial, and a collider that is out of the world has no record, so it
    // touches nothing.
    return first != nullptr && second != nullptr && _contacts.Touching(first->serial, second->serial);
}

// ---- colliders ----

PhysicsWorld::ColliderHandle PhysicsWorld::AddCollider(Collider2D& collider, uint32_t& pairSerial) {
    // The new serial is written back through the reference, so a collider added again later keeps
    // its number and with it the order of its pairs.
    if (pairSerial == 0) {
        pairSerial = _nextPairSerial++;
    }
    auto record = std::make_unique<ColliderRecord>(collider, pairSerial);
    // Only the pointer moves into the table; the record stays where it is, so this reference
    // holds.
    ColliderRecord& added = *record;
    ColliderHandle handle = _colliders.Add(std::move(record));
    _placement.Attach(added);
    return handle;
}

void PhysicsWorld::RemoveCollider(ColliderHandle handle, bool reportExits) {
    ColliderRecord* record = Find(handle);
    if (record == nullptr) {
        return;
    }
    // Read out now, because the exits below need both after the record has been removed.
    Collider2D& collider = *record->collider;
    uint32_t serial = record->serial;
    _placement.Detach(*record);
    _colliders.Remove(handle);
    // Last: the exits may run any code, and the collider is out of the world by then.
    if (reportExits) {
        _contacts.Leave(collider, serial);
    }
}

void PhysicsWorld::RebuildCollider(ColliderHandle handle) {
    if (ColliderRecord* record = Find(handle)) {
        _placement.Rebuild(*record);
    }
}

// ---- bodies ----

PhysicsWorld::BodyHandle PhysicsWorld::AddBody(Rigidbody2D& body, glm::vec2 velocity, float angularVelocity) {
    Pose2 pose = Pose2::FromMatrix(body.transform().localToWorldMatrix());
    if (!pose.IsFinite()) {
        Log::Warning("{} has a broken transform; its body waits at the origin", body.gameObject().name());
        pose = Pose2{};
    }
    b2BodyDef def;
    def.type = box2d::ToB2(body.bodyType());
    def.position = ToB2(pose.position);
    def.angle = pose.angle;
    def.linearVelocity = ToB2(velocity);
    def.angularVelocity = angularVelocity;
    auto made = std::make_unique<BodyRecord>(body);
    BodyRecord& record = *made;
    record.body = _world->CreateBody(&def);
    BodyHandle handle = _bodies.Add(std::move(made));
    // The poses start equal, so there is no earlier place to blend from before the first step.
    record.previousPose = record.currentPose = record.writtenPose = pose;
    record.syncedVersion = body.transform().version();
    BodySettings::Apply(record);
    return handle;
}

void PhysicsWorld::GatherColliders(BodyHandle handle) {
    BodyRecord* record = Find(handle);
    if (record == nullptr) {
        return;
    }
    for (Collider2D* collider : record->rigidbody->gameObject().GetComponentsInChildren<Collider2D>(true)) {
        ColliderRecord* placed = Find(collider->handle());
        // Only colliders that are in the world, aren't on this body yet and have it as their body
        // move over; one that belongs to another body stays there.
        if (placed != nullptr && placed->attached != record && _placement.FindBodyFor(*collider) == record) {
            _placement.Detach(*placed);
            _placement.Attach(*placed);
        }
    }
    // Once, after the last collider has come over, so the mass is worked out from the full set.
    BodySettings::ApplyMass(*record);
}

void PhysicsWorld::RemoveBody(BodyHandle handle) {
    BodyRecord* record = Find(handle);
    if (record == nullptr) {
        return;
    }
    // A copy, since the list is still needed after the body's record is gone.
    std::vector<ColliderRecord*> orphans = record->colliders;
    for (ColliderRecord* collider : orphans) {
        _placement.Detach(*collider);
    }
    _shapes.DestroyBody(*record->body);
    // The handle must be dead before the colliders are attached again, or their search for a body
    // could find this one.
    _bodies.Remove(handle);
    // Static now, or on a body further up.
    for (ColliderRecord* collider : orphans) {
        _placement.Attach(*collider);
    }
}

void PhysicsWorld::ApplySettings(BodyHandle handle) {
    if (BodyRecord* record = Find(handle)) {
        BodySettings::Apply(*record);
    }
}

void PhysicsWorld::ApplyMass(BodyHandle handle) {
    if (BodyRecord* record = Find(handle)) {
        BodySettings::ApplyMass(*record);
    }
}

// ---- the step ----

void PhysicsWorld::SyncTransforms() {
    // Every query comes through here, so the call returns early when no sync is due.
    if (!_poses.SyncDue()) {
        return;
    }
    for (BodyRecord* body : _bodies.all()) {
        _poses.FollowTransform(*body);
    }
    for (ColliderRecord* collider : _colliders.all()) {
        // An unchanged version means the collider's transform is as it was at its last sync, so it
        // is skipped.
        if (collider->collider->transform().version() != collider->syncedVersion) {
            _placement.Sync(*collider);
        }
    }
}

void PhysicsWorld::Settle(ColliderRecord& record) {
    // Syncing comes first, as it may be what puts this collider among the waiting ones.
    SyncTransforms();
    _deferred.Move(record);
}

bool PhysicsWorld::HasDynamicBodies() const {
    for (const BodyRecord* body : _bodies.all()) {
        if (body->body->GetType() == b2_dynamicBody) {
            return true;
        }
    }
    return false;
}

void PhysicsWorld::OnPhysicsStep() {
    SyncTransforms();
    if (!_deferred.empty() && HasDynamicBodies()) {
        _deferred.MoveAll();  // Box2D pairs dynamic bodies up with whatever its broad phase holds
    }
    // Fixtures that removed colliders left on shared bodies must go before Box2D steps, or it
    // would still hold them.
    _ground.Sweep();
    float dt = Time::fixedDeltaTime();
    _poses.ApplyMoveRequests(_bodies.all(), dt);
    _world->Step(dt, kVelocityIterations, kPositionIterations);
    _shapes.OnStep();
    _poses.FinishMoveRequests(_bodies.all());
    _poses.WriteBack(_bodies.all());
    // Scanned after the step, so overlaps are tested where the bodies ended up. Nothing is
    // reported yet; that is left to OnPhysicsReports.
    ScanContacts();
}

void PhysicsWorld::OnPhysicsReports() {
    _contacts.Deliver();
}

void PhysicsWorld::ScanContacts() {
    _contacts.BeginScan();
    for (BodyRecord* body : _bodies.all()) {
        // Pairs are looked for from moving bodies only, so two static colliders never make one. A
        // static collider is still met as the other side.
        if (body->body->GetType() == b2_staticBody) {
            continue;
        }
        for (ColliderRecord* collider : body->colliders) {
            for (b2Fixture* fixture : collider->fixtures) {
                b2AABB box;
                fixture->GetShape()->ComputeAABB(&box, body->body->GetTransform(), 0);
                // Must come before the query: until it is moved, a waiting collider's fixtures are
                // still at its old place.
                _deferred.MoveTouching(box);
                OverlapQuery query(_contacts, *collider, *fixture);
                _world->QueryAABB(&query, box);
            }
        }
    }
    _contacts.EndScan();
}

// ---- interpolation: drawing only, between OnUpdate and the end of the frame ----

void PhysicsWorld::OnUpdate() {
    double sinceStep = Time::time() - Time::fixedTime();
    // A quarter of a step after the last one gives 0.25. The clamp holds a late frame at 1, so
    // nothing is drawn beyond the newest pose.
    float alpha = static_cast<float>(std::clamp(sinceStep / Time::kFixedDeltaTime, 0.0, 1.0));
    _poses.ShowInterpolated(_bodies.all(), alpha);
}

void PhysicsWorld::OnEndOfFrame() {
    // Takes back what OnUpdate showed, so code that runs before the next OnUpdate reads simulated
    // poses.
    _poses.ShowSimulated(_bodies.all());
}

// ---- queries ----

RaycastHit2D PhysicsWorld::RayCast(glm::vec2 origin, glm::vec2 direction, float distance, uint32_t layerMask) {
    if (_observer != nullptr) {
        // The observer gets the arguments as passed, before the checks below, so it also sees rays
        // that are then rejected.
        _observer->OnRayCast(RayQuery{origin, direction, distance, layerMask});
    }
    SyncTransforms();
    float lengthSquared = direction.x * direction.x + direction.y * direction.y;
    // The negated comparisons also catch NaN, which fails every comparison. A huge direction is
    // rejected too: 1e20 squared overflows a float to infinity.
    if (!(distance > 0.0f) || !(lengthSquared > 0.0f) || !std::isfinite(lengthSquared) || !IsFinite(origin)) {
        return {};
    }
    // Makes the length 1, so `distance` is in world units: (3, 4) becomes (0.6, 0.8), and a
    // distance of 10 ends the ray 6 across and 8 up.
    direction /= std::sqrt(lengthSquared);
    distance = std::min(distance, Physics2D::kMaxRayDistance);
    b2Vec2 from = ToB2(origin);
    b2Vec2 to = ToB2(origin + direction * distance);
    // A short ray far from the origin can round away: at x = 1000000 floats are 0.0625 apart, so
    // adding 0.01 changes nothing. Box2D needs a ray with some length.
    if (from == to) {
        return {};
    }
    ClosestSolidHit callback(layerMask);
    _world->RayCast(&callback, from, to);
    // A ray that stopped (or ended) short of every waiting collider's old and new place is right as it is: its
    // hit isn't a shape where one was, and none of them is where it is now before that hit. Else they move and
    // it is cast again.
    if (!_deferred.empty() && _deferred.MoveCrossedBy(from, callback.hit != nullptr ? callback.hitPoint : to)) {
        // A fresh callback, so a hit from the first cast can't survive when the second finds
        // nothing.
        callback = ClosestSolidHit(layerMask);
        _world->RayCast(&callback, from, to);
    }
    if (callback.hit == nullptr) {
        return {};
    }
    glm::vec2 normal = ToGlm(callback.hitNormal);
    // The normal must face back against the ray: for a ray along (1, 0), a normal of (1, 0) has a
    // dot product of 1 and is turned to (-1, 0).
    if (normal.x * direction.x + normal.y * direction.y > 0.0f) {
        normal = -normal;
    }
    return RaycastHit2D{callback.hit, ToGlm(callback.hitPoint), normal, callback.hitFraction * distance};
}

Collider2D* PhysicsWorld::OverlapPoint(glm::vec2 point, uint32_t layerMask) {
    SyncTransforms();
    if (!IsFinite(point)) {
        return nullptr;
    }
    b2AABB box;
    // The tiny box only picks candidates; PointQuery then tests the point against the real shape.
    box.lowerBound = ToB2(point) - b2Vec2(b2_epsilon, b2_epsilon);
    box.upperBound = ToB2(point) + b2Vec2(b2_epsilon, b2_epsilon);
    _deferred.MoveTouching(box);
    PointQuery query(ToB2(point), layerMask);
    _world->QueryAABB(&query, box);
    // Where several colliders hold the point, this is the first one Box2D happened to report.
    return query.found;
}

}  // namespace engine
