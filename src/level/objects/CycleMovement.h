#pragma once

#include "level/objects/RepeatingMove.h"

namespace engine {
class Transform;
}  // namespace engine

namespace clamber {

// Moves `_target` to where `_finalPoint` stands at the start, over and over, each loop from the beginning.
class CycleMovement : public RepeatingMove {
public:
    void SetParts(engine::Transform* target, engine::Transform* finalPoint, float time) {
        _target = target;
        _finalPoint = finalPoint;
        _time = time;
    }

    void Bind(engine::FieldBinder& binder) override;
    void Start() override;

private:
    engine::Transform* _target = nullptr;
    engine::Transform* _finalPoint = nullptr;
    float _time = 1.0f;
};

}  // namespace clamber
