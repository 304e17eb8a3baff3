#include "ui/menu/WheelKeys.h"

#include "engine/data/FieldBinder.h"
#include "ui/menu/SnapScrolling.h"

namespace clamber {

void WheelKeys::Bind(engine::FieldBinder& binder) {
    binder.Field("_wheel", _wheel);
}

bool WheelKeys::OnMove(engine::MoveDirection direction, engine::Selectable*) {
    if (direction != engine::MoveDirection::Up && direction != engine::MoveDirection::Down) {
        return false;
    }
    _wheel->Turn(direction == engine::MoveDirection::Up ? 1 : -1);
    return true;
}

}  // namespace clamber
