/*
 * Turns the object's frame-to-frame movement into a limited, eased offset of `_target`. Start
 * records the rest position and the first sample; each Update then derives a velocity, a goal
 * offset and a step towards it.
 */
#include "level/objects/LocalPositionShifter.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldBinder.h"

namespace clamber {

namespace {

// A zero modifier would divide by zero (and a still object would get NaN): that axis doesn't shift.
float AxisOffset(float velocity, float modifier, float maxOffset) {
    if (modifier == 0.0f) {
        return 0.0f;
    }
    // With velocity 6, modifier -3 and limit 1.5 the quotient is -2, clamped to -1.5. The limit
    // must not be negative, since std::clamp needs its low bound below or equal to its high one;
    // callers pass std::abs.
    return std::clamp(velocity / modifier, -maxOffset, maxOffset);
}

}  // namespace

void LocalPositionShifter::Bind(engine::FieldBinder& binder) {
    binder.Field("_target", _target);
    binder.Field("_xSpeedModifier", _xSpeedModifier);
    binder.Field("_ySpeedModifier", _ySpeedModifier);
    binder.Field("_zSpeedModifier", _zSpeedModifier);
    binder.Field("_maxXOffset", _maxXOffset);
    binder.Field("_maxYOffset", _maxYOffset);
    binder.Field("_maxZOffset", _maxZOffset);
    binder.Field("_speed", _speed);
}

void LocalPositionShifter::Start() {
    if (_target != nullptr) {
        _startTargetPosition = _target->localPosition();
    }
    _currentTargetPosition = glm::vec3(0.0f);
    // Measured from where the object starts: otherwise its first frame reads a leap from the origin.
    _lastPosition = transform().position();
}

void LocalPositionShifter::Update() {
    const float dt = engine::Time::deltaTime();
    // A frame of zero length has no velocity. `_lastPosition` stays as it was, so movement made
    // meanwhile counts in the next timed frame.
    if (_target == nullptr || dt == 0.0f) {
        return;
    }
    const glm::vec3 position = transform().position();
    const glm::vec3 velocity = (position - _lastPosition) / dt;
    _targetPosition = glm::vec3(AxisOffset(velocity.x, _xSpeedModifier, std::abs(_maxXOffset)),
                                AxisOffset(velocity.y, _ySpeedModifier, std::abs(_maxYOffset)),
                                AxisOffset(velocity.z, _zSpeedModifier, std::abs(_maxZOffset)));
    const glm::vec3 toGoal = _targetPosition - _currentTargetPosition;
    const float distance = glm::length(toGoal);
    const float step = _speed * dt;
    // At speed 2 and dt 0.02 the step is 0.04: an offset 0.1 away covers 40% of the gap, one 0.03
    // away lands exactly on the goal without overshooting. The zero test avoids dividing by zero
    // even if the step is negative.
    _currentTargetPosition =
        distance <= step || distance == 0.0f ? _targetPosition : _currentTargetPosition + toGoal * (step / distance);
    _target->SetLocalPosition(_startTargetPosition + _currentTargetPosition);
    _lastPosition = position;
}

}  // namespace clamber
