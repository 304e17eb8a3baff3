#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

constexpr int32 kVelocityIterations = 8;
constexpr int32 kPositionIterations = 3;
// Box2D merges polygon corners closer than this; a shape must keep three apart to exist.
constexpr float kWeldDistance = 0.5f * b2_linearSlop;
constexpr float kMinimumArea = 1e-6f;
constexpr int32_t kGroundChunkFixtures = 128;

b2Vec2 ToB2(glm::vec2 v) {
    return b2Vec2(v.x, v.y);
}
glm::vec2 ToGlm(const b2Vec2& v) {
    return glm::vec2(v.x, v.y);
}
bool IsFinite(glm::vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            break;
    }
    return b2_staticBody;
}

// The corners Box2D would keep: welded, on the hull, counter-clockwise. Fewer than three means no polygon.
int32 ConvexCorners(std::span<const glm::vec2> corners, b2Vec2 (&out)[b2_maxPolygonVertices]) {
    b2Vec2 welded[b2_maxPolygonVertices];
    int32 count = 0;
    for (glm::vec2 corner : corners.first(std::min<size_t>(corners.size(), b2_maxPolygonVertices))) {
        if (!IsFinite(corner)) {
            return 0;
        }
        b2Vec2 v = ToB2(corner);
        bool unique = true;
        for (int32 j = 0; j < count && unique; ++j) {
            unique = b2DistanceSquared(v, welded[j]) >= kWeldDistance * kWeldDistance;
        }
        if (unique) {
            welded[count++] = v;
        }
    }
    if (count < 3) {
        return 0;
    }
    // By x, then y: at most eight corners, so an insertion sort.
    for (int32 i = 1; i < count; ++i) {
        b2Vec2 v = welded[i];
        int32 j = i;
        for (; j > 0 && (v.x < welded[j - 1].x || (v.x == welded[j - 1].x && v.y < welded[j - 1].y)); --j) {
            welded[j] = welded[j - 1];
        }
        welded[j] = v;
    }
    auto cross = [](const b2Vec2& o, const b2Vec2& a, const b2Vec2& b) { return b2Cross(a - o, b - o); };
    b2Vec2 hull[2 * b2_maxPolygonVertices];
    int32 k = 0;
    for (int32 i = 0; i < count; ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], welded[i]) <= 0.0f) {
            --k;
        }
        hull[k++] = welded[i];
    }
    for (int32 i = count - 2, lower = k + 1; i >= 0; --i) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], welded[i]) <= 0.0f) {
            --k;
        }
        hull[k++] = welded[i];
    }
    int32 corners2 = k - 1;
    if (corners2 < 3) {
        return 0;
    }
    float twiceArea = 0.0f;
    for (int32 i = 0; i < corners2; ++i) {
        twiceArea += b2Cross(hull[i], hull[(i + 1) % corners2]);
        out[i] = hull[i];
    }
    return twiceArea * 0.5f > kMinimumArea ? corners2 : 0;
}

// Turns a collider's shapes into fixtures of its body, dropping shapes Box2D can't hold.
class FixtureSink final : public ShapeSink {
public:
    FixtureSink(b2Body& body, Collider2D& collider, std::vector<b2Fixture*>& fixtures)
        : _body(body), _fixtures(fixtures) {
        _def.density = collider.density();
        _def.friction = collider.friction();
        _def.restitution = collider.bounciness();
        _def.isSensor = collider.isTrigger();
        _def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    }

    void AddCircle(glm::vec2 centre, float radius) override {
        if (!IsFinite(centre) || !(radius > 0.0f) || !std::isfinite(radius)) {
            ++skipped;
            return;
        }
        b2CircleShape shape;
        shape.m_p = ToB2(centre);
        shape.m_radius = radius;
        Create(shape);
    }

    void AddPolygon(std::span<const glm::vec2> corners) override {
        b2Vec2 hull[b2_maxPolygonVertices];
        int32 count = corners.size() <= b2_maxPolygonVertices ? ConvexCorners(corners, hull) : 0;
        if (count == 0) {
            ++skipped;
            return;
        }
        b2PolygonShape shape;
        shape.Set(hull, count);
        Create(shape);
    }

    void AddEdge(glm::vec2 a, glm::vec2 b) override {
        if (!IsFinite(a) || !IsFinite(b) || b2DistanceSquared(ToB2(a), ToB2(b)) <= 1e-12f) {
            ++skipped;
            return;
        }
        b2EdgeShape shape;
        shape.SetTwoSided(ToB2(a), ToB2(b));
        Create(shape);
    }

    int32_t skipped = 0;

private:
    void Create(const b2Shape& shape) {
        _def.shape = &shape;
        _fixtures.push_back(_body.CreateFixture(&_def));
    }

    b2Body& _body;
    std::vector<b2Fixture*>& _fixtures;
    b2FixtureDef _def;
};

class ClosestSolidHit final : public b2RayCastCallback {
public:
    explicit ClosestSolidHit(uint32_t mask) : _mask(mask) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* collider = ColliderOf(fixture);
        if (fixture->IsSensor() || (_mask & (1u << collider->gameObject().layer())) == 0) {
            return -1.0f;  // not ours: look past it
        }
        hit = collider;
        hitPoint = point;
        hitNormal = normal;
        hitFraction = fraction;
        return fraction;
    }

    Collider2D* hit = nullptr;
    b2Vec2 hitPoint;
    b2Vec2 hitNormal;
    float hitFraction = 0.0f;

private:
    uint32_t _mask;
};

class PointQuery final : public b2QueryCallback {
public:
    PointQuery(b2Vec2 point, uint32_t mask) : _point(point), _mask(mask) {}

    bool ReportFixture(b2Fixture* fixture) override {
        Collider2D* collider = ColliderOf(fixture);
        if ((_mask & (1u << collider->gameObject().layer())) != 0 && fixture->TestPoint(_point)) {
            found = collider;
            return false;
        }
        return true;
    }

    Collider2D* found = nullptr;

private:
    b2Vec2 _point;
    uint32_t _mask;
};

// Collects the shapes overlapping one shape of a scanned collider into the tracker.
class OverlapQuery final : public b2QueryCallback {
public:
    OverlapQuery(ContactTracker& tracker, Collider2D& scanned, b2Fixture& fixture)
        : _tracker(tracker), _scanned(scanned), _fixture(fixture) {}

    bool ReportFixture(b2Fixture* fixture) override {
        Collider2D* other = ColliderOf(fixture);
        b2Body* otherBody = fixture->GetBody();
        if (other == &_scanned || otherBody == _fixture.GetBody()) {
            return true;
        }
        // A pair of two moving colliders is found from both sides; the tracker keeps one.
        if (b2TestOverlap(_fixture.GetShape(), 0, fixture->GetShape(), 0, _fixture.GetBody()->GetTransform(),
                          otherBody->GetTransform())) {
            _tracker.Add(_scanned, *other, _scanned.isTrigger() || other->isTrigger(), &_fixture, fixture);
        }
        return true;
    }

private:
    ContactTracker& _tracker;
    Collider2D& _scanned;
    b2Fixture& _fixture;
};

// Shortest turn from one angle to another, for blending poses.
float LerpAngle(float from, float to, float t) {
    float delta = std::remainder(to - from, 2.0f * b2_pi);
    return from + delta * t;
}

bool SamePose(const Pose2& a, const Pose2& b) {
    return a.position == b.position && a.angle == b.angle;
}

}  // namespace

PhysicsWorld::PhysicsWorld() : _world(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {
    if (_current != nullptr) {
        throw GameError("A physics world is already running");
    }
    _current = this;
}

PhysicsWorld::~PhysicsWorld() {
    _contacts.Clear();
    for (Collider2D* collider : _colliders) {
        collider->_world = nullptr;
        collider->_body = nullptr;
        collider->_attachedRigidbody = nullptr;
        collider->_placement = Collider2D::Placement::None;
        collider->_fixtures.clear();
        collider->_index = -1;
        collider->_serial = 0;
    }
    for (Rigidbody2D* body : _bodies) {
        body->_world = nullptr;
        body->_body = nullptr;
        body->_colliders.clear();
        body->_index = -1;
    }
    _world.reset();
    if (_current == this) {
        _current = nullptr;
    }
}

glm::vec2 PhysicsWorld::gravity() const {
    return ToGlm(_world->GetGravity());
}

void PhysicsWorld::SetGravity(glm::vec2 value) {
    if (IsFinite(value)) {
        _world->SetGravity(ToB2(value));
    }
}

// ---- colliders ----

void PhysicsWorld::Add(Collider2D& collider) {
    if (collider._world != nullptr) {
        return;
    }
    if (collider._serial == 0) {
        collider._serial = _nextSerial++;
    }
    collider._world = this;
    collider._index = static_cast<int32_t>(_colliders.size());
    _colliders.push_back(&collider);
    Attach(collider);
}

void PhysicsWorld::Remove(Collider2D& collider, bool report) {
    if (collider._world != this) {
        return;
    }
    Detach(collider);
    auto index = static_cast<size_t>(collider._index);
    _colliders[index] = _colliders.back();
    _colliders[index]->_index = static_cast<int32_t>(index);
    _colliders.pop_back();
    collider._index = -1;
    collider._world = nullptr;
    // Last: the exits may run any code, and the collider is out of the world by then.
    _contacts.Forget(collider, report);
}

void PhysicsWorld::Rebuild(Collider2D& collider) {
    if (collider._world != this) {
        return;
    }
    if (collider._placement == Collider2D::Placement::Ground) {
        RemoveFromGround(collider);
        PlaceOnGround(collider);
        return;
    }
    DestroyFixtures(collider);
    CreateFixtures(collider);
    if (collider._attachedRigidbody != nullptr) {
        ApplyMass(*collider._attachedRigidbody);
    }
}

void PhysicsWorld::SetSensor(Collider2D& collider) {
    for (b2Fixture* fixture : collider._fixtures) {
        fixture->SetSensor(collider._isTrigger);
    }
}

void PhysicsWorld::NoteDestroyed(Collider2D& collider) {
    _onColliderDestroyed.OnNext(&collider);
}

Rigidbody2D* PhysicsWorld::FindBodyFor(const Collider2D& collider) const {
    for (const Transform* t = &collider.transform(); t != nullptr; t = t->parent()) {
        for (const auto& component : t->gameObject().components()) {
            auto* body = dynamic_cast<Rigidbody2D*>(component.get());
            if (body != nullptr && body->_world == this) {
                return body;
            }
        }
    }
    return nullptr;
}

Affine2 PhysicsWorld::ShapeToBody(const Collider2D& collider, const Rigidbody2D* body) const {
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
        relative = local * relative;
    }
    Affine2 inOwner = Affine2::FromMatrix(relative);
    return Affine2{ownerShape.linear * inOwner.linear, ownerShape.linear * inOwner.translation};
}

void PhysicsWorld::Attach(Collider2D& collider) {
    Rigidbody2D* body = FindBodyFor(collider);
    collider._attachedRigidbody = body;
    if (body != nullptr) {
        collider._placement = Collider2D::Placement::Rigidbody;
        collider._body = body->_body;
        collider._toBody = ShapeToBody(collider, body);
        body->_colliders.push_back(&collider);
        CreateFixtures(collider);
    } else {
        collider._placement = Collider2D::Placement::Ground;
        collider._toBody = Affine2::FromMatrix(collider.transform().localToWorldMatrix());
        collider._groundMoves = 0;
        PlaceOnGround(collider);
    }
    collider._syncedVersion = collider.transform().version();
    if (body != nullptr) {
        ApplyMass(*body);
    }
}

b2Body* PhysicsWorld::GroundFor(size_t fixtures) {
    for (GroundChunk& chunk : _ground) {
        if (chunk.fixtures + static_cast<int32_t>(fixtures) <= kGroundChunkFixtures || chunk.fixtures == 0) {
            chunk.fixtures += static_cast<int32_t>(fixtures);
            return chunk.body;
        }
    }
    b2BodyDef def;
    _ground.push_back(GroundChunk{_world->CreateBody(&def), static_cast<int32_t>(fixtures)});
    return _ground.back().body;
}

void PhysicsWorld::ReleaseGround(b2Body* body, size_t fixtures) {
    for (GroundChunk& chunk : _ground) {
        if (chunk.body == body) {
            chunk.fixtures -= static_cast<int32_t>(fixtures);
            return;
        }
    }
}

void PhysicsWorld::PlaceOnGround(Collider2D& collider) {
    // Built on a chunk first to learn its size, then moved if that chunk can't take it.
    collider._body = GroundFor(0);
    CreateFixtures(collider);
    size_t count = collider._fixtures.size();
    if (count > 0) {
        b2Body* chosen = GroundFor(count);
        if (chosen != collider._body) {
            DestroyFixtures(collider);
            collider._body = chosen;
            CreateFixtures(collider);
        }
    }
}

void PhysicsWorld::RemoveFromGround(Collider2D& collider) {
    size_t count = collider._fixtures.size();
    DestroyFixtures(collider);
    ReleaseGround(collider._body, count);
    collider._body = nullptr;
}

void PhysicsWorld::GiveOwnBody(Collider2D& collider) {
    RemoveFromGround(collider);
    Pose2 pose = Pose2::FromMatrix(collider.transform().localToWorldMatrix());
    if (!pose.IsFinite()) {
        Log::Warning("{} has a broken transform; its collider waits at the origin", collider.gameObject().name());
        pose = Pose2{};
    }
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToB2(pose.position);
    def.angle = pose.angle;
    collider._body = _world->CreateBody(&def);
    collider._placement = Collider2D::Placement::OwnBody;
    collider._toBody = ShapeToBody(collider, nullptr);
    CreateFixtures(collider);
}

void PhysicsWorld::Detach(Collider2D& collider) {
    if (collider._body == nullptr) {
        return;
    }
    switch (collider._placement) {
        case Collider2D::Placement::OwnBody:
            _world->DestroyBody(collider._body);
            collider._fixtures.clear();
            break;
        case Collider2D::Placement::Ground:
            RemoveFromGround(collider);
            break;
        case Collider2D::Placement::None:
        case Collider2D::Placement::Rigidbody:
            DestroyFixtures(collider);
            break;
    }
    if (Rigidbody2D* body = collider._attachedRigidbody) {
        std::erase(body->_colliders, &collider);
        ApplyMass(*body);
    }
    collider._body = nullptr;
    collider._placement = Collider2D::Placement::None;
    collider._attachedRigidbody = nullptr;
}

void PhysicsWorld::CreateFixtures(Collider2D& collider) {
    FixtureSink sink(*collider._body, collider, collider._fixtures);
    collider.BuildShapes(collider._toBody, sink);
    if (sink.skipped > 0) {
        Log::Warning("{} on {}: {} degenerate shape(s) left out", TypeRegistry::Instance().NameOf(collider),
                     collider.gameObject().name(), sink.skipped);
    }
}

void PhysicsWorld::DestroyFixtures(Collider2D& collider) {
    // Newest first: Box2D keeps the newest at the head of the body's list, so each is found at once.
    for (auto it = collider._fixtures.rbegin(); it != collider._fixtures.rend(); ++it) {
        collider._body->DestroyFixture(*it);
    }
    collider._fixtures.clear();
}

void PhysicsWorld::SyncCollider(Collider2D& collider) {
    const Transform& transform = collider.transform();
    collider._syncedVersion = transform.version();
    switch (collider._placement) {
        case Collider2D::Placement::None:
            return;
        case Collider2D::Placement::Ground:
            // Placed once after it was made: stays on the ground body. Moved again: it is a moving one.
            if (collider._groundMoves++ == 0) {
                RemoveFromGround(collider);
                collider._toBody = Affine2::FromMatrix(transform.localToWorldMatrix());
                PlaceOnGround(collider);
            } else {
                GiveOwnBody(collider);
            }
            return;
        case Collider2D::Placement::OwnBody:
        case Collider2D::Placement::Rigidbody:
            break;
    }
    Affine2 toBody = ShapeToBody(collider, collider._attachedRigidbody);
    if (!toBody.NearlyEquals(collider._toBody)) {
        collider._toBody = toBody;
        DestroyFixtures(collider);
        CreateFixtures(collider);
        if (collider._attachedRigidbody != nullptr) {
            ApplyMass(*collider._attachedRigidbody);
        }
    }
    if (collider._placement == Collider2D::Placement::OwnBody) {
        Pose2 pose = Pose2::FromMatrix(transform.localToWorldMatrix());
        if (pose.IsFinite() &&
            (ToGlm(collider._body->GetPosition()) != pose.position || collider._body->GetAngle() != pose.angle)) {
            collider._body->SetTransform(ToB2(pose.position), pose.angle);
        }
    }
}

// ---- bodies ----

void PhysicsWorld::Add(Rigidbody2D& body) {
    if (body._world != nullptr) {
        return;
    }
    Pose2 pose = Pose2::FromMatrix(body.transform().localToWorldMatrix());
    if (!pose.IsFinite()) {
        Log::Warning("{} has a broken transform; its body waits at the origin", body.gameObject().name());
        pose = Pose2{};
    }
    b2BodyDef def;
    def.type = ToB2(body._bodyType);
    def.position = ToB2(pose.position);
    def.angle = pose.angle;
    def.linearVelocity = ToB2(body._velocity);
    def.angularVelocity = body._angularVelocity;
    body._body = _world->CreateBody(&def);
    body._world = this;
    body._index = static_cast<int32_t>(_bodies.size());
    _bodies.push_back(&body);
    body._previousPose = body._currentPose = body._writtenPose = pose;
    body._syncedVersion = body.transform().version();
    ApplySettings(body);

    // Colliders below that were static (or on a body further up) now belong to this one.
    for (Collider2D* collider : body.gameObject().GetComponentsInChildren<Collider2D>(true)) {
        if (collider->_world == this && collider->_attachedRigidbody != &body && FindBodyFor(*collider) == &body) {
            Detach(*collider);
            Attach(*collider);
        }
    }
    ApplyMass(body);
}

void PhysicsWorld::Remove(Rigidbody2D& body) {
    if (body._world != this) {
        return;
    }
    body._velocity = ToGlm(body._body->GetLinearVelocity());
    body._angularVelocity = body._body->GetAngularVelocity();
    std::vector<Collider2D*> orphans = body._colliders;
    for (Collider2D* collider : orphans) {
        Detach(*collider);
    }
    _world->DestroyBody(body._body);
    body._body = nullptr;
    body._world = nullptr;
    body._hasMoveRequest = false;
    body._hasRotationRequest = false;
    body._showingInterpolated = false;
    auto index = static_cast<size_t>(body._index);
    _bodies[index] = _bodies.back();
    _bodies[index]->_index = static_cast<int32_t>(index);
    _bodies.pop_back();
    body._index = -1;
    for (Collider2D* collider : orphans) {
        Attach(*collider);
    }
}

void PhysicsWorld::ApplySettings(Rigidbody2D& body) {
    b2Body* b = body._body;
    if (b == nullptr) {
        return;
    }
    if (b->GetType() != ToB2(body._bodyType)) {
        b->SetType(ToB2(body._bodyType));
    }
    b->SetGravityScale(body._gravityScale);
    b->SetLinearDamping(body._linearDrag);
    b->SetAngularDamping(body._angularDrag);
    b->SetFixedRotation(body._freezeRotation);
    ApplyMass(body);
}

void PhysicsWorld::ApplyMass(Rigidbody2D& body) {
    b2Body* b = body._body;
    if (b == nullptr || b->GetType() != b2_dynamicBody) {
        return;
    }
    b->ResetMassData();
    b2MassData data;
    b->GetMassData(&data);
    float mass = std::isfinite(body._mass) ? std::max(body._mass, 1e-4f) : 1.0f;
    // The designer's mass wins over the shapes' areas; their shape still decides the inertia.
    data.I = data.mass > 0.0f ? data.I * (mass / data.mass) : 0.0f;
    if (data.mass <= 0.0f) {
        data.center.SetZero();
    }
    data.mass = mass;
    b->SetMassData(&data);
}

// ---- the step ----

void PhysicsWorld::SyncTransforms() {
    if (_stamp.Advanced()) {
        _pendingSync = true;
    }
    if (!_pendingSync) {
        return;
    }
    _pendingSync = false;
    for (Rigidbody2D* body : _bodies) {
        body->TeleportToTransformIfMoved();
    }
    for (Collider2D* collider : _colliders) {
        if (collider->transform().version() != collider->_syncedVersion) {
            SyncCollider(*collider);
        }
    }
}

void PhysicsWorld::OnPhysicsStep() {
    SyncTransforms();
    float dt = Time::fixedDeltaTime();
    ApplyMoveRequests(dt);
    _world->Step(dt, kVelocityIterations, kPositionIterations);
    FinishMoveRequests();
    WriteBackPoses();
    ScanContacts();
}

void PhysicsWorld::OnPhysicsReports() {
    _contacts.Deliver();
}

void PhysicsWorld::ApplyMoveRequests(float dt) {
    for (Rigidbody2D* body : _bodies) {
        b2Body* b = body->_body;
        if (body->_hasMoveRequest) {
            body->_velocityBeforeMove = ToGlm(b->GetLinearVelocity());
            if (b->GetType() == b2_staticBody) {
                b->SetTransform(ToB2(body->_moveTarget), b->GetAngle());
            } else {
                // Travelling there during the step lets the body push what is in its way.
                b->SetLinearVelocity(ToB2((body->_moveTarget - ToGlm(b->GetPosition())) / dt));
            }
        }
        if (body->_hasRotationRequest) {
            body->_angularVelocityBeforeMove = b->GetAngularVelocity();
            if (b->GetType() == b2_staticBody) {
                b->SetTransform(b->GetPosition(), body->_rotationTarget);
            } else {
                b->SetAngularVelocity(std::remainder(body->_rotationTarget - b->GetAngle(), 2.0f * b2_pi) / dt);
            }
        }
        body->_velocityInStep = ToGlm(b->GetLinearVelocity());
    }
}

void PhysicsWorld::FinishMoveRequests() {
    for (Rigidbody2D* body : _bodies) {
        b2Body* b = body->_body;
        if (body->_hasMoveRequest || body->_hasRotationRequest) {
            // Exactly where asked: Box2D's integration rounds, and it caps a step's travel.
            b2Vec2 position = body->_hasMoveRequest ? ToB2(body->_moveTarget) : b->GetPosition();
            float angle = body->_hasRotationRequest ? body->_rotationTarget : b->GetAngle();
            if (position != b->GetPosition() || angle != b->GetAngle()) {
                b->SetTransform(position, angle);
            }
        }
        if (body->_hasMoveRequest) {
            b->SetLinearVelocity(ToB2(body->_velocityBeforeMove));
            body->_hasMoveRequest = false;
        }
        if (body->_hasRotationRequest) {
            b->SetAngularVelocity(body->_angularVelocityBeforeMove);
            body->_hasRotationRequest = false;
        }
    }
}

void PhysicsWorld::WriteBackPoses() {
    for (Rigidbody2D* body : _bodies) {
        b2Body* b = body->_body;
        Pose2 pose{ToGlm(b->GetPosition()), b->GetAngle()};
        body->_previousPose = body->_currentPose;
        body->_currentPose = pose;
        if (!SamePose(pose, body->_writtenPose)) {
            ShowPose(*body, pose);
        }
    }
}

void PhysicsWorld::ShowPose(Rigidbody2D& body, const Pose2& pose) {
    // Changes made by others before this one must still be synced; this one must not.
    if (_stamp.Advanced()) {
        _pendingSync = true;
    }
    Transform& transform = body.transform();
    transform.SetPosition(glm::vec3(pose.position, transform.position().z));
    if (pose.angle != body._writtenPose.angle) {
        transform.SetRotation(glm::angleAxis(pose.angle, glm::vec3(0.0f, 0.0f, 1.0f)));
    }
    body._writtenPose = pose;
    _stamp.Advanced();
    body._syncedVersion = transform.version();
    for (Collider2D* collider : body._colliders) {
        if (&collider->transform() == &transform) {
            collider->_syncedVersion = transform.version();
        }
    }
    if (transform.childCount() > 0) {
        _pendingSync = true;  // colliders below moved along
    }
}

void PhysicsWorld::ScanContacts() {
    _contacts.BeginScan();
    for (Rigidbody2D* body : _bodies) {
        if (body->_body->GetType() == b2_staticBody) {
            continue;
        }
        for (Collider2D* collider : body->_colliders) {
            for (b2Fixture* fixture : collider->_fixtures) {
                b2AABB box;
                fixture->GetShape()->ComputeAABB(&box, body->_body->GetTransform(), 0);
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
    float alpha = static_cast<float>(std::clamp(sinceStep / Time::kFixedDeltaTime, 0.0, 1.0));
    for (Rigidbody2D* body : _bodies) {
        if (!body->_interpolate || body->_bodyType == RigidbodyType2D::Static) {
            continue;
        }
        Pose2 shown{glm::mix(body->_previousPose.position, body->_currentPose.position, alpha),
                    LerpAngle(body->_previousPose.angle, body->_currentPose.angle, alpha)};
        if (SamePose(shown, body->_writtenPose)) {
            continue;
        }
        ShowPose(*body, shown);
        body->_showingInterpolated = true;
        body->_interpolatedVersion = body->transform().version();
    }
}

void PhysicsWorld::OnEndOfFrame() {
    for (Rigidbody2D* body : _bodies) {
        if (!body->_showingInterpolated) {
            continue;
        }
        body->_showingInterpolated = false;
        // Placed by someone since: leave it, and the next sync teleports the body there.
        if (body->transform().version() == body->_interpolatedVersion) {
            ShowPose(*body, body->_currentPose);
        }
    }
}

// ---- queries ----

RaycastHit2D PhysicsWorld::RayCast(glm::vec2 origin, glm::vec2 direction, float distance, uint32_t layerMask) {
    if (_observer != nullptr) {
        _observer->OnRayCast(RayQuery{origin, direction, distance, layerMask});
    }
    SyncTransforms();
    float lengthSquared = direction.x * direction.x + direction.y * direction.y;
    if (!(distance > 0.0f) || !(lengthSquared > 0.0f) || !std::isfinite(lengthSquared) || !IsFinite(origin)) {
        return {};
    }
    direction /= std::sqrt(lengthSquared);
    distance = std::min(distance, Physics2D::kMaxRayDistance);
    b2Vec2 from = ToB2(origin);
    b2Vec2 to = ToB2(origin + direction * distance);
    if (from == to) {
        return {};
    }
    ClosestSolidHit callback(layerMask);
    _world->RayCast(&callback, from, to);
    if (callback.hit == nullptr) {
        return {};
    }
    glm::vec2 normal = ToGlm(callback.hitNormal);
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
    box.lowerBound = ToB2(point) - b2Vec2(b2_epsilon, b2_epsilon);
    box.upperBound = ToB2(point) + b2Vec2(b2_epsilon, b2_epsilon);
    PointQuery query(ToB2(point), layerMask);
    _world->QueryAABB(&query, box);
    return query.found;
}

}  // namespace engine
