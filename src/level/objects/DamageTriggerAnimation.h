/*
 * Holds the link between a hazard and the animator that shows its hits. Both parts must be in
 * place before Awake, the only place that subscribes.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/reactive/Disposable.h"

namespace engine {
class Animator;
}

namespace clamber {

class DamageTrigger;

// Plays "Activate" each time its hazard hurts something.
class DamageTriggerAnimation : public engine::Component {
public:
    void SetParts(DamageTrigger* damageTrigger, engine::Animator* animator) {
        _damageTrigger = damageTrigger;
        _animator = animator;
    }

    void Bind(engine::FieldBinder& binder) override;
    void Awake() override;
    void OnDestroy() override { _subscription.Dispose(); }

private:
    DamageTrigger* _damageTrigger = nullptr;
    engine::Animator* _animator = nullptr;
    // Disposed on destruction because the callback holds a plain pointer to this object.
    engine::Disposable _subscription;
};

}  // namespace clamber
