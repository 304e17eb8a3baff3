#include "level/objects/RepetitiveTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/FieldBinder.h"

namespace clamber {

void RepetitiveTrigger::Bind(engine::FieldBinder& binder) {
    binder.Field("_gameObject", _gameObject);
    binder.Field("_activeTime", _activeTime);
    binder.Field("_inactiveTime", _inactiveTime);
}

// The overshoot below zero is dropped, so each phase lasts at least its time, rounded up to whole frames.
void RepetitiveTrigger::Update() {
    if (_timer > 0.0f) {
        _timer -= engine::Time::deltaTime();
    }
    if (_timer > 0.0f) {
        return;
    }
    bool active = !_activated.Value();
    _activated.SetValue(active);
    if (_gameObject != nullptr) {
        _gameObject->SetActive(active);
    }
    _timer = active ? _activeTime : _inactiveTime;
}

}  // namespace clamber
