/*
 * Links a hazard's hit event to an animator; the position that comes with the event is ignored.
 */
#include "level/objects/DamageTriggerAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/data/FieldBinder.h"
#include "level/objects/DamageTrigger.h"

namespace clamber {

void DamageTriggerAnimation::Bind(engine::FieldBinder& binder) {
    binder.Field("_damageTrigger", _damageTrigger);
    binder.Field("_animator", _animator);
}

void DamageTriggerAnimation::Awake() {
    // With either part missing there is no subscription, so the callback can use the animator
    // unchecked.
    if (_damageTrigger == nullptr || _animator == nullptr) {
        return;
    }
    _subscription = _damageTrigger->OnTriggered().Subscribe([this](const glm::vec3&) { _animator->Play("Activate"); });
}

}  // namespace clamber
