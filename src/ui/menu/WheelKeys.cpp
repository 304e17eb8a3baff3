#include "ui/menu/WheelKeys.h"

#include <algorithm>

#include "engine/data/FieldBinder.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Selectable.h"
#include "ui/menu/SnapScrolling.h"

namespace clamber {

void WheelKeys::Bind(engine::FieldBinder& binder) {
    binder.Field("_wheel", _wheel);
    binder.Field("_next", _next);
    binder.FieldAtLeast("_firstAge", _firstAge, 1);
}

bool WheelKeys::OnMove(engine::MoveDirection direction, engine::Selectable& from, engine::Selectable*) {
    if (&from.gameObject() != &gameObject() ||
        (direction != engine::MoveDirection::Up && direction != engine::MoveDirection::Down)) {
        return false;
    }
    // Entry 0 is the empty one, entry i the age `last + 1 - i` (99 next to the empty entry, 1 at the far end).
    const auto last = static_cast<int32_t>(_wheel->ageOptions().size()) - 1;
    if (last < 1) {
        return true;
    }
    const int32_t at = _wheel->TargetIndex();
    const int32_t to = at == 0 ? last + 1 - _firstAge : at + (direction == engine::MoveDirection::Up ? 1 : -1);
    _wheel->Turn(std::clamp(to, 1, last) - at);
    return true;
}

// A finger's or the mouse's tap on the wheel leaves the focus alone: it only answers keys.
void WheelKeys::OnPointerClick(engine::PointerEventData& event) {
    if (event.pointerId == engine::EventSystem::kFocusPointerId && _next != nullptr) {
        engine::EventSystem::Current().focus().Focus(_next);
    }
}

}  // namespace clamber
