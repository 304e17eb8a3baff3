/*
 * Ties one crumbling object to a list of animators, which may be empty. Both must be bound or set
 * before Awake, since a list filled later is used but an object set later is never subscribed to.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/reactive/Disposable.h"

namespace engine {
class Animator;
}

namespace clamber {

class DestructibleObject;

// Plays the crumbling object's state, by name, on each of its animators.
class DestructibleObjectAnimation : public engine::Component {
public:
    void SetParts(std::vector<engine::Animator*> animators, DestructibleObject* destructibleObject) {
        _animators = std::move(animators);
        _destructibleObject = destructibleObject;
    }

    void Bind(engine::FieldBinder& binder) override;
    void Awake() override;
    void OnDestroy() override { _subscription.Dispose(); }

private:
    std::vector<engine::Animator*> _animators;
    DestructibleObject* _destructibleObject = nullptr;
    engine::Disposable _subscription;
};

}  // namespace clamber
