#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/data/FieldBinder.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

GameObject& Collision2D::gameObject() const {
    return collider->gameObject();
}

Collider2D::Collider2D() = default;

Collider2D::~Collider2D() {
    // Normally gone since OnDisable; here its object may be half torn down, so nobody hears of it.
    if (_world != nullptr) {
        _world->Remove(*this, false);
    }
}

void Collider2D::SetIsTrigger(bool value) {
    if (_isTrigger == value) {
        return;
    }
    _isTrigger = value;
    if (_world != nullptr) {
        _world->SetSensor(*this);
    }
}

void Collider2D::SetOffset(glm::vec2 value) {
    _offset = value;
    ShapeChanged();
}

void Collider2D::ShapeChanged() {
    if (_world != nullptr) {
        _world->Rebuild(*this);
    }
}

bool Collider2D::OverlapPoint(glm::vec2 point) const {
    if (_world == nullptr || !std::isfinite(point.x) || !std::isfinite(point.y)) {
        return false;
    }
    _world->SyncTransforms();
    for (const b2Fixture* fixture : _fixtures) {
        if (fixture->TestPoint(b2Vec2(point.x, point.y))) {
            return true;
        }
    }
    return false;
}

void Collider2D::Bind(FieldBinder& binder) {
    binder.Field("_isTrigger", _isTrigger);
    binder.Field("_offset", _offset);
    binder.Field("_friction", _friction);
    binder.Field("_bounciness", _bounciness);
    binder.Field("_density", _density);
}

void Collider2D::OnEnable() {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (world == nullptr) {
        throw GameError("No physics world for the collider of " + gameObject().name());
    }
    world->Add(*this);
}

void Collider2D::OnDisable() {
    if (_world != nullptr) {
        _world->Remove(*this);
    }
}

void Collider2D::OnDestroy() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) {
        world->NoteDestroyed(*this);
    }
}

}  // namespace engine
