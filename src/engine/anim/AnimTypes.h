#pragma once

namespace engine {

// Registers the Animator and TweenAnimation components and the AnimatorController data asset type.
void RegisterAnimTypes();

}  // namespace engine
