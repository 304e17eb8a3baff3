/*
 * Moves the target after the followed transform with a speed limit on each axis, then closes
 * whatever part of the gap exceeds the allowed distance. Start records the offset and position
 * that Update builds on.
 */
#include "level/objects/DelayedFollow.h"

#include <glm/geometric.hpp>

#include "common/MathHelp.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldBinder.h"

namespace clamber {

void DelayedFollow::Bind(engine::FieldBinder& binder) {
    binder.Field("_target", _target);
    binder.Field("_followed", _followed);
    binder.Field("_xFollowSpeed", _xFollowSpeed);
    binder.Field("_yFollowSpeed", _yFollowSpeed);
    binder.Field("_zFollowSpeed", _zFollowSpeed);
    binder.Field("_maxDistance", _maxDistance);
}

void DelayedFollow::Start() {
    _ready = _target != nullptr && _followed != nullptr;
    if (_ready) {
        _offset = _target->position() - _followed->position();
        _currentPosition = _target->position();
    }
}

void DelayedFollow::Update() {
    if (!_ready) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    const glm::vec3 destination = _followed->position() + _offset;
    _currentPosition.x = MathHelp::MoveTowards(_currentPosition.x, destination.x, _xFollowSpeed * dt);
    _currentPosition.y = MathHelp::MoveTowards(_currentPosition.y, destination.y, _yFollowSpeed * dt);
    _currentPosition.z = MathHelp::MoveTowards(_currentPosition.z, destination.z, _zFollowSpeed * dt);
    const glm::vec3 behind = destination - _currentPosition;
    const float distance = glm::length(behind);
    if (distance > _maxDistance) {
        // With a gap of 5 and a maximum of 3, this covers (5 - 3) / 5 = 0.4 of the gap and leaves
        // 3. As long as the maximum isn't negative, the divisor is above zero here.
        _currentPosition += behind * ((distance - _maxDistance) / distance);
    }
    _target->SetPosition(_currentPosition);
}

}  // namespace clamber
