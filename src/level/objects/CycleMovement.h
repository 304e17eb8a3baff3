#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Transform;
class Tween;
}  // namespace engine

namespace clamber {

// Moves `_target` to where `_finalPoint` stands at the start, over and over, each loop from the beginning.
class CycleMovement : public engine::Component {
public:
    void SetParts(engine::Transform* target, engine::Transform* finalPoint, float time) {
        _target = target;
        _finalPoint = finalPoint;
        _time = time;
    }

    void Bind(engine::FieldBinder& binder) override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Transform* _target = nullptr;
    engine::Transform* _finalPoint = nullptr;
    float _time = 1.0f;
    std::shared_ptr<engine::Tween> _tween;
};

}  // namespace clamber
