/*
 * Ties the pad's bounce event to the animator through a subscription made in Awake; with either
 * part missing at that moment nothing is subscribed, and setting it later does not make up for it.
 */
#include "level/objects/BouncingTriggerAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/data/FieldBinder.h"
#include "level/objects/BouncingTrigger.h"

namespace clamber {

void BouncingTriggerAnimation::Bind(engine::FieldBinder& binder) {
    binder.Field("_bouncingTrigger", _bouncingTrigger);
    binder.Field("_animator", _animator);
}

void BouncingTriggerAnimation::Awake() {
    if (_bouncingTrigger == nullptr || _animator == nullptr) {
        return;
    }
    _subscription = _bouncingTrigger->OnBounce().Subscribe([this](const engine::Unit&) { _animator->Play("Bounce"); });
}

}  // namespace clamber
