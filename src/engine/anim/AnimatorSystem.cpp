#include "engine/anim/AnimatorSystem.h"

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void AnimatorSystem::OnUpdate() {
    // A copy: posing may enable or disable animators.
    std::vector<Animator*> animators = Animator::allAnimators();
    for (Animator* animator : animators) {
        try {
            animator->Evaluate(animator->unscaledTime() ? Time::unscaledDeltaTime() : Time::deltaTime());
        } catch (const std::exception& error) {
            Log::Error("{}: {}", animator->gameObject().name(), error.what());
        }
    }
}

}  // namespace engine
