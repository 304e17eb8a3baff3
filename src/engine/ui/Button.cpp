/*
 * Funnels pointer clicks and clicks made from code through one guarded notification.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Click() {
    if (isActiveAndEnabled() && IsInteractable()) {
        _onClick.OnNext();
    }
}

void Button::OnPointerClick(PointerEventData&) {
    Click();
}

}  // namespace engine
