#pragma once

#include "engine/reactive/Disposable.h"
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

    engine::RectTransform* TargetPanel() const { return _targetPanel; }
    void SetTargetPanel(engine::RectTransform* panel) { _targetPanel = panel; }

private:
    engine::RectTransform* _targetPanel = nullptr;
    engine::EventTrigger* _trigger = nullptr;
    engine::Disposable _triggerGone;
};

// Registers TouchHandler, TouchPanel and PlayerNoControlZone for scene files.
void RegisterTouchInputTypes();

}  // namespace clamber
