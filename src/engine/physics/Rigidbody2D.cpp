#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldBinder.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

constexpr float kDegreesPerRadian = 57.29578f;

bool IsFinite(glm::vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

Rigidbody2D::~Rigidbody2D() {
    if (_world != nullptr) {
        _world->Remove(*this);
    }
}

void Rigidbody2D::SetBodyType(RigidbodyType2D value) {
    _bodyType = value;
    if (_world != nullptr) {
        _world->ApplySettings(*this);
    }
}

void Rigidbody2D::TeleportToTransformIfMoved() const {
    uint64_t version = transform().version();
    if (_body == nullptr || version == _syncedVersion) {
        return;
    }
    _syncedVersion = version;
    Pose2 pose = Pose2::FromMatrix(transform().localToWorldMatrix());
    if (!pose.IsFinite()) {
        return;
    }
    _body->SetTransform(b2Vec2(pose.position.x, pose.position.y), pose.angle);
    _previousPose = _currentPose = _writtenPose = pose;
}

glm::vec2 Rigidbody2D::position() const {
    if (_body == nullptr) {
        return glm::vec2(transform().position());
    }
    TeleportToTransformIfMoved();
    const b2Vec2& p = _body->GetPosition();
    return glm::vec2(p.x, p.y);
}

void Rigidbody2D::SetPosition(glm::vec2 value) {
    if (!IsFinite(value)) {
        Log::Warning("{}: ignored a position that isn't a number", gameObject().name());
        return;
    }
    if (_body == nullptr) {
        transform().SetPosition(glm::vec3(value, transform().position().z));
        return;
    }
    TeleportToTransformIfMoved();
    _body->SetTransform(b2Vec2(value.x, value.y), _body->GetAngle());
    Pose2 pose{value, _body->GetAngle()};
    _previousPose = _currentPose = pose;
    _world->ShowPose(*this, pose);
}

float Rigidbody2D::rotation() const {
    if (_body == nullptr) {
        return Pose2::FromMatrix(transform().localToWorldMatrix()).angle * kDegreesPerRadian;
    }
    TeleportToTransformIfMoved();
    return _body->GetAngle() * kDegreesPerRadian;
}

void Rigidbody2D::SetRotation(float degrees) {
    if (!std::isfinite(degrees)) {
        return;
    }
    float radians = degrees / kDegreesPerRadian;
    if (_body == nullptr) {
        transform().SetRotation(glm::angleAxis(radians, glm::vec3(0.0f, 0.0f, 1.0f)));
        return;
    }
    TeleportToTransformIfMoved();
    _body->SetTransform(_body->GetPosition(), radians);
    Pose2 pose{glm::vec2(_body->GetPosition().x, _body->GetPosition().y), radians};
    _previousPose = _currentPose = pose;
    _world->ShowPose(*this, pose);
}

void Rigidbody2D::MovePosition(glm::vec2 target) {
    if (!IsFinite(target)) {
        Log::Warning("{}: ignored a move to a position that isn't a number", gameObject().name());
        return;
    }
    _hasMoveRequest = true;
    _moveTarget = target;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!std::isfinite(degrees)) {
        return;
    }
    _hasRotationRequest = true;
    _rotationTarget = degrees / kDegreesPerRadian;
}

glm::vec2 Rigidbody2D::velocity() const {
    if (_body == nullptr) {
        return _velocity;
    }
    const b2Vec2& v = _body->GetLinearVelocity();
    return glm::vec2(v.x, v.y);
}

void Rigidbody2D::SetVelocity(glm::vec2 value) {
    if (!IsFinite(value)) {
        return;
    }
    _velocity = value;
    if (_body != nullptr) {
        _body->SetLinearVelocity(b2Vec2(value.x, value.y));
    }
}

float Rigidbody2D::angularVelocity() const {
    return (_body != nullptr ? _body->GetAngularVelocity() : _angularVelocity) * kDegreesPerRadian;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) {
        return;
    }
    _angularVelocity = degreesPerSecond / kDegreesPerRadian;
    if (_body != nullptr) {
        _body->SetAngularVelocity(_angularVelocity);
    }
}

void Rigidbody2D::AddForce(glm::vec2 force, ForceMode2D mode) {
    if (_body == nullptr || !IsFinite(force)) {
        return;
    }
    if (mode == ForceMode2D::Impulse) {
        _body->ApplyLinearImpulseToCenter(b2Vec2(force.x, force.y), true);
    } else {
        _body->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
    }
}

void Rigidbody2D::SetGravityScale(float value) {
    _gravityScale = value;
    if (_world != nullptr) {
        _world->ApplySettings(*this);
    }
}

void Rigidbody2D::SetMass(float value) {
    _mass = value;
    if (_world != nullptr) {
        _world->ApplyMass(*this);
    }
}

void Rigidbody2D::SetFreezeRotation(bool value) {
    _freezeRotation = value;
    if (_world != nullptr) {
        _world->ApplySettings(*this);
    }
}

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
    PhysicsWorld* world = PhysicsWorld::Current();
    if (world == nullptr) {
        throw GameError("No physics world for the body of " + gameObject().name());
    }
    world->Add(*this);
}

void Rigidbody2D::OnDisable() {
    if (_world != nullptr) {
        _world->Remove(*this);
    }
}

}  // namespace engine
