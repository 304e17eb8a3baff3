#pragma once

#include "engine/core/Component.h"
#include "engine/render/IHasAlpha.h"

namespace engine {

class GameObject;

// Settings for a whole branch of the UI: its opacity (multiplied down the branch), whether its controls react,
// and whether it takes taps at all (a branch that doesn't lets them through to what lies below).
class CanvasGroup : public Component, public IHasAlpha {
public:
    void Bind(FieldBinder& binder) override;

    float alpha() const override { return _alpha; }
    void SetAlpha(float value) override { _alpha = value; }
    bool interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    // Stops the groups above this one from applying to its branch.
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

    struct State {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // What the groups on `object` and above it add up to.
    static State Evaluate(const GameObject& object);
    // `outer` with this group's settings applied.
    State Apply(const State& outer) const;

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine
