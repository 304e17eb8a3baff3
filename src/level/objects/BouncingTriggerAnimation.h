/*
 * Links a bounce pad to an animator: the two pointers come from SetParts or Bind, Awake subscribes
 * to the pad, and OnDestroy drops the subscription, which captures this component.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/reactive/Disposable.h"

namespace engine {
class Animator;
}

namespace clamber {

class BouncingTrigger;

// Plays "Bounce" each time its pad throws the player.
class BouncingTriggerAnimation : public engine::Component {
public:
    // Has to come before Awake, which skips the subscription when either pointer is null.
    void SetParts(BouncingTrigger* bouncingTrigger, engine::Animator* animator) {
        _bouncingTrigger = bouncingTrigger;
        _animator = animator;
    }

    void Bind(engine::FieldBinder& binder) override;
    void Awake() override;
    void OnDestroy() override { _subscription.Dispose(); }

private:
    BouncingTrigger* _bouncingTrigger = nullptr;
    engine::Animator* _animator = nullptr;
    engine::Disposable _subscription;
};

}  // namespace clamber
