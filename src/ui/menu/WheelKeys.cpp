#include "ui/menu/WheelKeys.h"

#include "engine/data/FieldBinder.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Selectable.h"
#include "ui/menu/SnapScrolling.h"

namespace clamber {

void WheelKeys::Bind(engine::FieldBinder& binder) {
    binder.Field("_wheel", _wheel);
    binder.Field("_next", _next);
}

bool WheelKeys::OnMove(engine::MoveDirection direction, engine::Selectable& from, engine::Selectable*) {
    if (&from.gameObject() != &gameObject() ||
        (direction != engine::MoveDirection::Up && direction != engine::MoveDirection::Down)) {
        return false;
    }
    _wheel->Turn(direction == engine::MoveDirection::Up ? 1 : -1);
    return true;
}

// A finger's or the mouse's tap on the wheel leaves the focus alone: it only answers keys.
void WheelKeys::OnPointerClick(engine::PointerEventData& event) {
    if (event.pointerId == engine::EventSystem::kFocusPointerId && _next != nullptr) {
        engine::EventSystem::Current().focus().Focus(_next);
    }
}

}  // namespace clamber
