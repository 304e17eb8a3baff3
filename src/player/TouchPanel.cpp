/*
 * Connects a UI object's pointer events to the inherited TouchDown and TouchUp. Start adds the
 * entries to the target's event trigger, creating one if there is none, and OnDestroy clears them.
 * The target has to be set before Start, as the connection is made only there.
 */
#include "player/TouchPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldBinder.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "player/PlayerNoControlZone.h"

namespace clamber {

void TouchPanel::Bind(engine::FieldBinder& binder) {
    binder.Field("_targetPanel", _targetPanel);
}

void TouchPanel::SetTargetPanel(engine::RectTransform* panel) {
    _targetPanel = panel;
}

void TouchPanel::Start() {
    if (!_targetPanel) {
        engine::Log::Error("TouchPanel {} has no target panel: touches won't reach the player", gameObject().name());
        return;
    }
    engine::GameObject& target = _targetPanel->gameObject();
    auto* trigger = target.GetComponent<engine::EventTrigger>();
    if (trigger == nullptr) {
        trigger = &target.AddComponent<engine::EventTrigger>();
    }
    trigger->AddEntry(engine::EventTriggerType::PointerDown, [this](engine::PointerEventData&) { TouchDown(); });
    trigger->AddEntry(engine::EventTriggerType::PointerUp, [this](engine::PointerEventData&) { TouchUp(); });
    // A pointer may slide off and then lift, raising both events; TouchUp ignores the second
    // because the flag is already cleared.
    trigger->AddEntry(engine::EventTriggerType::PointerExit, [this](engine::PointerEventData&) { TouchUp(); });
    _trigger = trigger;
}

void TouchPanel::OnDestroy() {
    // The panel may have gone first (its scene unloaded): then there is nothing left to clean up.
    if (engine::EventTrigger* trigger = _trigger.get()) {
        // The entries hold a bare this pointer, so they have to go before this component does.
        trigger->ClearEntries();
    }
    _trigger.reset();
}

void RegisterTouchInputTypes() {
    auto& registry = engine::TypeRegistry::Current();
    registry.RegisterComponent<TouchHandler>();
    registry.RegisterComponent<TouchPanel>().As<TouchHandler>().NeedsField("_targetPanel");
    registry.RegisterComponent<PlayerNoControlZone>();
}

}  // namespace clamber
