#pragma once

#include <memory>

#include "common/ALevelObject.h"

namespace engine {
class Transform;
class Tween;
}  // namespace engine

namespace clamber {

// A walker pacing between where it stands and `_targetPosition`, `_time` seconds each way, for as long as the
// level lives; runs and restarts don't touch it. Its harm is a damage trigger placed on it.
class SideWalkingEnemy : public ALevelObject {
public:
    SideWalkingEnemy();
    ~SideWalkingEnemy() override;

    void SetParts(engine::Transform* enemy, engine::Transform* targetPosition, float time) {
        _enemy = enemy;
        _targetPosition = targetPosition;
        _time = time;
    }

    void OnInitialize() override;

    void Bind(engine::FieldBinder& binder) override;
    void OnDestroy() override;

private:
    void Stop();

    engine::Transform* _enemy = nullptr;
    engine::Transform* _targetPosition = nullptr;
    float _time = 2.0f;
    std::shared_ptr<engine::Tween> _animation;
};

}  // namespace clamber
