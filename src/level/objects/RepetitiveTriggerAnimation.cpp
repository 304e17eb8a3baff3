/*
 * Turns each on/off value of a RepetitiveTrigger into an animator clip and a sound, from Awake
 * until the component is destroyed.
 */
#include "level/objects/RepetitiveTriggerAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/FieldBinder.h"
#include "level/objects/RepetitiveTrigger.h"

namespace clamber {

void RepetitiveTriggerAnimation::Bind(engine::FieldBinder& binder) {
    binder.Field("_repetitiveTrigger", _repetitiveTrigger);
    binder.Field("_animator", _animator);
    binder.Field("_sound", _sound);
}

void RepetitiveTriggerAnimation::Awake() {
    if (_repetitiveTrigger == nullptr) {
        return;
    }
    // The handler uses this component, so the subscription is kept for OnDestroy to dispose.
    // Animator and sound are tested separately, so either may be missing.
    _subscription = _repetitiveTrigger->Activated().Subscribe([this](const bool& activated) {
        if (_animator != nullptr) {
            _animator->Play(activated ? "Activate" : "Deactivate");
        }
        if (_sound != nullptr) {
            _sound->Play();
        }
    });
}

}  // namespace clamber
