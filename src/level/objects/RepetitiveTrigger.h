#pragma once

#include "engine/core/Component.h"
#include "engine/reactive/ReactiveProperty.h"

namespace engine {
class GameObject;
}

namespace clamber {

// Switches `_gameObject` on for `_activeTime` and off for `_inactiveTime`, forever from level load; restarts
// don't resynchronise it.
class RepetitiveTrigger : public engine::Component {
public:
    engine::IReadOnlyReactiveProperty<bool>& Activated() { return _activated; }

    void SetParts(engine::GameObject* target, float activeTime, float inactiveTime) {
        _gameObject = target;
        _activeTime = activeTime;
        _inactiveTime = inactiveTime;
    }

    void Bind(engine::FieldBinder& binder) override;
    void Update() override;

private:
    engine::GameObject* _gameObject = nullptr;
    float _activeTime = 1.0f;    // seconds
    float _inactiveTime = 1.0f;  // seconds
    engine::ReactiveProperty<bool> _activated{false};
    float _timer = 0.0f;  // seconds left in the current phase
};

}  // namespace clamber
