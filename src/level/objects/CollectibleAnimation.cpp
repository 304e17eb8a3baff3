/*
 * Answers a change of the collected flag with an animator state and, on pick-up only, a sound.
 * Either part may be absent without silencing the other, and the return to "Idle" makes no sound.
 */
#include "level/objects/CollectibleAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/FieldBinder.h"

namespace clamber {

void CollectibleAnimation::Bind(engine::FieldBinder& binder) {
    CollectiblePresenter::Bind(binder);
    binder.Field("_animator", _animator);
    binder.Field("_collectSound", _collectSound);
}

void CollectibleAnimation::OnCollectedChanged(bool collected) {
    if (collected && _collectSound != nullptr) {
        _collectSound->Play();
    }
    if (_animator != nullptr) {
        _animator->Play(collected ? "Collect" : "Idle");
    }
}

}  // namespace clamber
