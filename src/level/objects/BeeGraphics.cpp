/*
 * Turns the sign of each frame's horizontal movement into a target angle and swings the model
 * towards it at a limited rate, while a separate tween grows the model from nothing whenever the
 * enemy reports a spawn. Awake records the position first, so the first Update measures a real
 * step rather than the distance from the origin. OnDestroy ends both the tween and the
 * subscription.
 */
#include "level/objects/BeeGraphics.h"

#include <glm/gtc/quaternion.hpp>

#include "common/MathHelp.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldBinder.h"
#include "level/objects/FlyingEnemy.h"

namespace clamber {

namespace {
constexpr float kGrowTime = 0.5f;  // seconds
// Flat art turns edge-on at ±90 about y: the drawn turn is the model's less 90, so flying left shows the art
// as drawn and flying right shows it mirrored.
constexpr float kArtFacing = 90.0f;
}  // namespace

BeeGraphics::BeeGraphics() = default;
BeeGraphics::~BeeGraphics() = default;

void BeeGraphics::Bind(engine::FieldBinder& binder) {
    binder.Field("_flyingEnemy", _flyingEnemy);
    binder.Field("_modelContainer", _modelContainer);
    binder.Field("_rotateSpeed", _rotateSpeed);
}

void BeeGraphics::Awake() {
    _lastPosition = transform().position();
    if (_flyingEnemy != nullptr) {
        _subscription = _flyingEnemy->OnSpawned().Subscribe([this](const engine::Unit&) { OnSpawned(); });
    }
}

void BeeGraphics::OnSpawned() {
    if (_modelContainer == nullptr) {
        return;
    }
    _modelContainer->SetLocalScale(glm::vec3(0.0f));
    // A spawn during the previous growth would otherwise leave two tweens writing the same scale.
    KillScale();
    _scaleTween = engine::Tweens::Scale(*_modelContainer, 1.0f, kGrowTime);
}

void BeeGraphics::Update() {
    const glm::vec3 position = transform().position();
    const float dx = position.x - _lastPosition.x;
    // With dx at exactly 0 neither branch runs, so hovering or flying straight up keeps the last
    // heading.
    if (dx > 0.0f) {
        _targetRotation = -90.0f;
    } else if (dx < 0.0f) {
        _targetRotation = 90.0f;
    }
    // At 180 degrees/s a reversal from 90 to -90 takes one second; halfway, at 0, the drawn turn
    // is -90 and the art is edge-on.
    _currentRotation =
        MathHelp::MoveTowards(_currentRotation, _targetRotation, _rotateSpeed * engine::Time::deltaTime());
    if (_modelContainer != nullptr) {
        _modelContainer->SetRotation(
            glm::angleAxis(glm::radians(_currentRotation - kArtFacing), glm::vec3(0.0f, 1.0f, 0.0f)));
    }
    _lastPosition = position;
}

void BeeGraphics::KillScale() {
    if (_scaleTween) {
        _scaleTween->Kill();
        _scaleTween.reset();
    }
}

void BeeGraphics::OnDestroy() {
    KillScale();
    _subscription.Dispose();
}

}  // namespace clamber
