#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Transform;
class Tween;
}  // namespace engine

namespace clamber {

// Pulses `_target`'s uniform scale up to `_maxScale` and down to `_minScale`, forever; on real time when
// `_timeScaleIndependent`, so it keeps pulsing over a paused level.
class ScaleAnimation : public engine::Component {
public:
    void SetParts(engine::Transform* target, float minScale, float maxScale, float scaleTime,
                  bool timeScaleIndependent) {
        _target = target;
        _minScale = minScale;
        _maxScale = maxScale;
        _scaleTime = scaleTime;
        _timeScaleIndependent = timeScaleIndependent;
    }

    void Bind(engine::FieldBinder& binder) override;
    void Start() override;
    void OnDestroy() override;

private:
    void ScaleTowards(bool up);

    engine::Transform* _target = nullptr;
    float _minScale = 1.0f;
    float _maxScale = 1.0f;
    float _scaleTime = 1.0f;
    bool _timeScaleIndependent = false;
    std::shared_ptr<engine::Tween> _tween;
};

}  // namespace clamber
