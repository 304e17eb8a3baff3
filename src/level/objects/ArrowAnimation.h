#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Transform;
class Tween;
}  // namespace engine

namespace clamber {

// Moves `_target` in its parent's frame to `_finalPosition`'s local position, over and over from the start.
class ArrowAnimation : public engine::Component {
public:
    void SetParts(engine::Transform* target, engine::Transform* finalPosition, float moveTime) {
        _target = target;
        _finalPosition = finalPosition;
        _moveTime = moveTime;
    }

    void Bind(engine::FieldBinder& binder) override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Transform* _target = nullptr;
    engine::Transform* _finalPosition = nullptr;
    float _moveTime = 0.5f;
    std::shared_ptr<engine::Tween> _tween;
};

}  // namespace clamber
