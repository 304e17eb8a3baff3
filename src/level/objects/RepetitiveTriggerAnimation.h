#pragma once

#include "engine/core/Component.h"
#include "engine/reactive/Disposable.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace clamber {

class RepetitiveTrigger;

// Plays "Activate" or "Deactivate", with its sound, on every switch of its trigger, the first value included.
class RepetitiveTriggerAnimation : public engine::Component {
public:
    void SetParts(RepetitiveTrigger* repetitiveTrigger, engine::Animator* animator, engine::AudioSource* sound) {
        _repetitiveTrigger = repetitiveTrigger;
        _animator = animator;
        _sound = sound;
    }

    void Bind(engine::FieldBinder& binder) override;
    void Awake() override;
    void OnDestroy() override { _subscription.Dispose(); }

private:
    RepetitiveTrigger* _repetitiveTrigger = nullptr;
    engine::Animator* _animator = nullptr;
    engine::AudioSource* _sound = nullptr;
    engine::Disposable _subscription;
};

}  // namespace clamber
