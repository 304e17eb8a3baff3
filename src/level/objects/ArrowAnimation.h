#pragma once

#include "level/objects/RepeatingMove.h"

namespace engine {
class Transform;
}  // namespace engine

namespace clamber {

// Moves `_target` in its parent's frame to `_finalPosition`'s local position, over and over from the start.
class ArrowAnimation : public RepeatingMove {
public:
    void SetParts(engine::Transform* target, engine::Transform* finalPosition, float moveTime) {
        _target = target;
        _finalPosition = finalPosition;
        _moveTime = moveTime;
    }

    void Bind(engine::FieldBinder& binder) override;
    void Start() override;

private:
    engine::Transform* _target = nullptr;
    engine::Transform* _finalPosition = nullptr;
    float _moveTime = 0.5f;
};

}  // namespace clamber
