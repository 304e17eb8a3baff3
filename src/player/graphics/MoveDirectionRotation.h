#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace clamber {

// Turns a model to face its horizontal movement: −90° (facing right) while moving right, 90° (facing left)
// while moving left, easing at `_rotateSpeed`. Our rigs are drawn from the side facing left, so 90° shows them
// as drawn and −90° mirrored: the container is turned by the angle less 90° about y, which the renderer draws
// as a horizontal squash. Standing objects face left, as the art does.
class MoveDirectionRotation : public engine::Component {
public:
    void Bind(engine::FieldBinder& binder) override;
    void Start() override;
    void Update() override;

    float currentRotation() const { return _currentRotation; }

private:
    engine::Transform* _modelContainer = nullptr;
    float _rotateSpeed = 180;  // degrees/s

    float _targetRotation = 90;
    float _currentRotation = 90;
    glm::vec3 _lastPosition{0.0f};
};

}  // namespace clamber
