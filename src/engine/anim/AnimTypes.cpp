/*
 * Adds the animation types to the registry that TypeRegistry::Current() returns at the time of the
 * call, so that choice decides where they land.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/TweenAnimation.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

void RegisterAnimTypes() {
    TypeRegistry& types = TypeRegistry::Current();
    types.RegisterComponent<Animator>();
    types.RegisterComponent<TweenAnimation>();
    types.RegisterDataAsset<AnimatorController>();
}

}  // namespace engine
