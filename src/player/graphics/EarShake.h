#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace clamber {

// Secondary motion of an ear or antenna: it tilts with the part's vertical speed, easing towards
// `_unitToAngle` degrees per unit/s within [_minAngle, _maxAngle]. The rig is drawn from the side, so the
// tilt is a turn in the picture's plane (about z) on top of the part's own rotation.
class EarShake : public engine::Component {
public:
    void Bind(engine::FieldBinder& binder) override;
    void Awake() override;
    void Update() override;

    float currentRotation() const { return _currentRotation; }
    float targetRotation() const { return _targetRotation; }

private:
    engine::Transform* _target = nullptr;
    float _maxAngle = 30;       // degrees
    float _minAngle = -30;      // degrees
    float _rotationSpeed = 90;  // degrees/s
    float _unitToAngle = 3;     // degrees per unit/s

    float _currentRotation = 0;
    float _targetRotation = 0;
    glm::vec3 _lastPosition{0.0f};
    glm::quat _startRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace clamber
