/*
 * Evaluates a per-frame snapshot of the registered animators, giving each one scaled or unscaled
 * frame time as its own flag asks.
 */
#include "engine/anim/AnimatorSystem.h"

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void AnimatorSystem::OnUpdate() {
    // A copy: posing may enable or disable animators.
    _posing.assign(Animator::allAnimators().begin(), Animator::allAnimators().end());
    for (Animator* animator : _posing) {
        try {
            animator->Evaluate(animator->unscaledTime() ? Time::unscaledDeltaTime() : Time::deltaTime());
        } catch (const std::exception& error) {
            // One animator's exception is logged, and the loop goes on to the next.
            Log::Error("{}: {}", animator->gameObject().name(), error.what());
        }
    }
}

}  // namespace engine
