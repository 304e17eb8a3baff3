/*
 * Ties a collider component to its record in the physics world and passes contact reports on to
 * game code. Enabling obtains a handle, and disabling or destruction gives the record up; in
 * between, calls look the record up through that handle, so they do little or nothing while the
 * collider is out of the world. Changes to the shape ask the world for a rebuild, while the
 * trigger flag is set on the existing fixtures. Reports go to the event stream first, then to
 * components.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldBinder.h"
#include "engine/physics/BodyRecord.h"
#include "engine/physics/ColliderRecord.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

// A receiver's failure must not cost the other receivers their reports.
template <class Call>
void Guarded(Call&& call) {
    // Only exceptions derived from std::exception stop here; others pass through to the caller.
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

// Every component of the collider's object, then of its body's object if that is another one.
template <class Call>
void ForEachReceiver(Collider2D& collider, Call&& call) {
    GameObject& own = collider.gameObject();
    Rigidbody2D* body = collider.attachedRigidbody();
    // Left null when the body sits on the collider's own object, so its components don't hear a
    // report twice.
    GameObject* bodyObject = body != nullptr && &body->gameObject() != &own ? &body->gameObject() : nullptr;
    // By index: a receiver may add components.
    for (size_t i = 0; i < own.components().size(); ++i) {
        Component* component = own.components()[i].get();
        Guarded([&] { call(*component); });
    }
    if (bodyObject != nullptr) {
        for (size_t i = 0; i < bodyObject->components().size(); ++i) {
            Component* component = bodyObject->components()[i].get();
            Guarded([&] { call(*component); });
        }
    }
}

}  // namespace

GameObject& Collision2D::gameObject() const {
    return collider->gameObject();
}

Collider2D::Collider2D() = default;

Collider2D::~Collider2D() {
    // Normally gone since OnDisable; here its object may be half torn down, so nobody hears of it.
    if (PhysicsWorld* world = PhysicsWorld::TryCurrent()) {
        world->RemoveCollider(_handle, false);
    }
}

// Looked up afresh on each call instead of keeping a pointer, as the record exists only while the
// collider takes part.
ColliderRecord* Collider2D::Record() const {
    PhysicsWorld* world = PhysicsWorld::TryCurrent();
    return world != nullptr ? world->Find(_handle) : nullptr;
}

// Null both for a collider without a body and for one that is out of the world.
Rigidbody2D* Collider2D::attachedRigidbody() const {
    ColliderRecord* record = Record();
    return record != nullptr && record->attached != nullptr ? record->attached->rigidbody : nullptr;
}

void Collider2D::SetIsTrigger(bool value) {
    if (_isTrigger == value) {
        return;
    }
    _isTrigger = value;
    // Without a record the flag alone is enough: the fixtures built later read it.
    if (ColliderRecord* record = Record()) {
        for (b2Fixture* fixture : record->fixtures) {
            fixture->SetSensor(_isTrigger);
        }
    }
}

void Collider2D::SetOffset(glm::vec2 value) {
    _offset = value;
    ShapeChanged();
}

void Collider2D::ShapeChanged() {
    // With no world there is nothing to rebuild; the new values are used when the shapes are next
    // built.
    if (PhysicsWorld* world = PhysicsWorld::TryCurrent()) {
        world->RebuildCollider(_handle);
    }
}

bool Collider2D::OverlapPoint(glm::vec2 point) const {
    PhysicsWorld* world = PhysicsWorld::TryCurrent();
    // A collider out of the world contains no point, and neither does a NaN or infinite coordinate
    // match anything.
    if (world == nullptr || world->Find(_handle) == nullptr || !std::isfinite(point.x) || !std::isfinite(point.y)) {
        return false;
    }
    ColliderRecord* record = world->Find(_handle);
    world->Settle(*record);  // syncing may rebuild its fixtures
    for (b2Fixture* fixture : record->fixtures) {
        if (fixture->TestPoint(b2Vec2(point.x, point.y))) {
            return true;
        }
    }
    return false;
}

void Collider2D::ReportTrigger(bool enter, Collider2D& other) {
    Subject<Collider2D*>& stream = enter ? _onTriggerEnter : _onTriggerExit;
    // Guarded separately from the components, so a throwing subscriber doesn't keep them from
    // hearing the report.
    Guarded([&] { stream.OnNext(&other); });
    ForEachReceiver(*this, [&](Component& receiver) {
        if (enter) {
            receiver.OnTriggerEnter2D(other);
        } else {
            receiver.OnTriggerExit2D(other);
        }
    });
}

void Collider2D::ReportCollision(bool enter, const Collision2D& collision) {
    Subject<Collision2D>& stream = enter ? _onCollisionEnter : _onCollisionExit;
    // The stream and each component get the same collision object, guarded one by one as in
    // ReportTrigger.
    Guarded([&] { stream.OnNext(collision); });
    ForEachReceiver(*this, [&](Component& receiver) {
        if (enter) {
            receiver.OnCollisionEnter2D(collision);
        } else {
            receiver.OnCollisionExit2D(collision);
        }
    });
}

void Collider2D::Bind(FieldBinder& binder) {
    binder.Field("_isTrigger", _isTrigger);
    binder.Field("_offset", _offset);
    binder.Field("_friction", _friction);
    binder.Field("_bounciness", _bounciness);
    binder.Field("_density", _density);
}

void Collider2D::OnEnable() {
    PhysicsWorld* world = PhysicsWorld::TryCurrent();
    if (world == nullptr) {
        throw GameError("No physics world for the collider of " + gameObject().name());
    }
    // Enabling while still registered keeps the existing record; a second one would leave the
    // first without a handle to remove it by.
    if (world->Find(_handle) == nullptr) {
        _handle = world->AddCollider(*this, _pairSerial);
    }
}

void Collider2D::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::TryCurrent()) {
        // Passing true lets the exit reports go out while the object is still whole; the
        // destructor passes false.
        world->RemoveCollider(_handle, true);
    }
}

}  // namespace engine
