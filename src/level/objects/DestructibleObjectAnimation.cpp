/*
 * Mirrors the crumbling object's state on a list of animators. The state's text is what selects
 * the animation, so changing a name in the enum's list means changing the animations too.
 */
#include "level/objects/DestructibleObjectAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/data/FieldBinder.h"
#include "level/objects/DestructibleObject.h"

namespace clamber {

void DestructibleObjectAnimation::Bind(engine::FieldBinder& binder) {
    binder.Field("_animators", _animators);
    binder.Field("_destructibleObject", _destructibleObject);
}

void DestructibleObjectAnimation::Awake() {
    if (_destructibleObject == nullptr) {
        return;
    }
    _subscription = _destructibleObject->CurrentState().Subscribe([this](const DestructibleObject::State& state) {
        std::string_view name = engine::EnumToString(state);
        for (engine::Animator* animator : _animators) {
            // An empty slot is skipped, so the other animators still play.
            if (animator != nullptr) {
                animator->Play(name);
            }
        }
    });
}

}  // namespace clamber
