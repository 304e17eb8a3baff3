#pragma once

#include "engine/core/Ref.h"
#include "player/TouchHandler.h"

namespace engine {
class EventTrigger;
class RectTransform;
}  // namespace engine

namespace clamber {

// The level's touch input: the pointer events of a UI rectangle (expected to cover the play area, with an
// invisible raycast target) as touch-down and touch-up. A pointer sliding off the rectangle counts as a release.
class TouchPanel : public TouchHandler {
public:
    void Bind(engine::FieldBinder& binder) override;
    void Start() override;
    void OnDestroy() override;

    // Null once the panel's object is gone (its scene unloaded before this one).
    engine::RectTransform* TargetPanel() const { return _targetPanel.get(); }
    void SetTargetPanel(engine::RectTransform* panel);

private:
    engine::Ref<engine::RectTransform> _targetPanel;
    engine::Ref<engine::EventTrigger> _trigger;
};

// Registers TouchHandler, TouchPanel and PlayerNoControlZone for scene files.
void RegisterTouchInputTypes();

}  // namespace clamber
