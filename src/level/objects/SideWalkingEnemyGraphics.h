#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace clamber {

// Plays "MoveRight" or "MoveLeft" as the walker turns, judged along its own right axis.
class SideWalkingEnemyGraphics : public engine::Component {
public:
    void SetParts(engine::Transform* target, engine::Animator* animator) {
        _target = target;
        _animator = animator;
    }

    bool MovingRight() const { return _movingRight; }

    void Bind(engine::FieldBinder& binder) override;
    void Awake() override;
    void Update() override;

private:
    engine::Transform* _target = nullptr;
    engine::Animator* _animator = nullptr;
    bool _movingRight = false;
    glm::vec3 _prevPosition{0.0f};
};

}  // namespace clamber
