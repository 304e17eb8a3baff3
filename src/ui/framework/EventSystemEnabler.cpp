/*
 * On waking, activates the bound event system object only if no event system is current, so a
 * scene loaded beside a running one leaves its own untouched.
 */
#include "ui/framework/EventSystemEnabler.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldBinder.h"
#include "engine/ui/EventSystem.h"

namespace clamber {

void EventSystemEnabler::Bind(engine::FieldBinder& binder) {
    binder.Field("_evenSystem", _evenSystem);
}

void EventSystemEnabler::Awake() {
    if (_evenSystem != nullptr && engine::EventSystem::TryCurrent() == nullptr) {
        _evenSystem->SetActive(true);
    }
}

}  // namespace clamber
