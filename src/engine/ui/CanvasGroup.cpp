/*
 * Folds the opacity and the two flags of nested groups into one state. Apply adds one group to the
 * state above it, which suits a walk going down; Evaluate serves a single object by collecting the
 * groups upwards and applying them in reverse.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/FieldBinder.h"

namespace engine {

void CanvasGroup::Bind(FieldBinder& binder) {
    binder.Field("_alpha", _alpha);
    binder.Field("_interactable", _interactable);
    binder.Field("_blocksRaycasts", _blocksRaycasts);
    binder.Field("_ignoreParentGroups", _ignoreParentGroups);
}

CanvasGroup::State CanvasGroup::Apply(const State& outer) const {
    State state = _ignoreParentGroups ? State{} : outer;
    // The stored alpha may lie outside 0 to 1, so it is clamped here; 0.5 inside 0.5 gives 0.25.
    state.alpha *= std::clamp(_alpha, 0.0f, 1.0f);
    state.interactable = state.interactable && _interactable;
    state.blocksRaycasts = state.blocksRaycasts && _blocksRaycasts;
    return state;
}

CanvasGroup::State CanvasGroup::Evaluate(const GameObject& object) {
    // Nearest group first; applied outermost first, so the walk stops at a group that ignores its parents.
    const CanvasGroup* chain[32];
    size_t count = 0;
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        for (const auto& component : t->gameObject().components()) {
            auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (group != nullptr && group->enabled() && count < std::size(chain)) {
                chain[count++] = group;
                if (group->_ignoreParentGroups) {
                    t = nullptr;
                    break;
                }
            }
        }
        // The loop's step reads t->parent(), so a walk ended by an ignoring group has to leave
        // before it.
        if (t == nullptr) {
            break;
        }
    }
    State state;
    while (count > 0) {
        state = chain[--count]->Apply(state);
    }
    return state;
}

}  // namespace engine
