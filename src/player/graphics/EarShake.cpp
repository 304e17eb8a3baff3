/*
 * Tilts one rig part by how fast it rises or falls. Awake records the part's position and
 * rotation; Update turns the height change since the last frame into a target angle, eases the
 * current angle towards it and applies that on top of the recorded rotation.
 */
#include "player/graphics/EarShake.h"

#include <algorithm>

#include <glm/trigonometric.hpp>

#include "common/MathHelp.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldBinder.h"

namespace clamber {

void EarShake::Bind(engine::FieldBinder& binder) {
    binder.Field("_target", _target);
    binder.Field("_maxAngle", _maxAngle);
    binder.Field("_minAngle", _minAngle);
    binder.Field("_rotationSpeed", _rotationSpeed);
    binder.Field("_unitToAngle", _unitToAngle);
}

void EarShake::Awake() {
    if (_target != nullptr) {
        _lastPosition = _target->position();
        _startRotation = _target->localRotation();
    }
}

void EarShake::Update() {
    float frameTime = engine::Time::deltaTime();
    // The speed below divides by the frame time, so a frame of zero length is skipped.
    if (_target == nullptr || frameTime <= 0) {
        return;
    }
    glm::vec3 position = _target->position();
    // With the defaults, rising 0.1 in 0.02 s is 5 units/s and gives 15 degrees; 12 units/s would
    // give 36 and is held at 30.
    _targetRotation = std::clamp((position.y - _lastPosition.y) / frameTime * _unitToAngle, _minAngle, _maxAngle);
    _currentRotation = MathHelp::MoveTowards(_currentRotation, _targetRotation, _rotationSpeed * frameTime);
    _target->SetLocalRotation(_startRotation * glm::angleAxis(glm::radians(_currentRotation), glm::vec3(0, 0, 1)));
    _lastPosition = _target->position();
}

}  // namespace clamber
