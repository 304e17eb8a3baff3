#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace clamber {

// Shifts `_target` in its parent's frame by its own object's velocity: each axis's offset is the velocity
// divided by that axis's modifier (a negative one shifts against the motion, so a part lags), within that
// axis's limit, and the offset eases towards it at `_speed` units per second.
class LocalPositionShifter : public engine::Component {
public:
    void SetParts(engine::Transform* target, glm::vec3 speedModifiers, glm::vec3 maxOffsets, float speed) {
        _target = target;
        _xSpeedModifier = speedModifiers.x;
        _ySpeedModifier = speedModifiers.y;
        _zSpeedModifier = speedModifiers.z;
        _maxXOffset = maxOffsets.x;
        _maxYOffset = maxOffsets.y;
        _maxZOffset = maxOffsets.z;
        _speed = speed;
    }
    glm::vec3 CurrentOffset() const { return _currentTargetPosition; }

    void Bind(engine::FieldBinder& binder) override;
    void Start() override;
    void Update() override;

private:
    engine::Transform* _target = nullptr;
    float _xSpeedModifier = 1.0f;
    float _ySpeedModifier = 1.0f;
    float _zSpeedModifier = 1.0f;
    float _maxXOffset = 0.0f;
    float _maxYOffset = 0.0f;
    float _maxZOffset = 0.0f;
    float _speed = 0.0f;
    glm::vec3 _targetPosition{0.0f};
    glm::vec3 _currentTargetPosition{0.0f};
    glm::vec3 _startTargetPosition{0.0f};
    glm::vec3 _lastPosition{0.0f};
};

}  // namespace clamber
