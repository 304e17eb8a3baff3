#pragma once

#include "engine/core/Component.h"
#include "engine/ui/IMoveHandler.h"

namespace clamber {

class SnapScrolling;

// Turns the age wheel with up and down while the control on its object (the wheel's window) has the keys'
// focus: up goes up the wheel, one entry a press (held, as often as the key repeats). Left and right move
// the focus on.
class WheelKeys : public engine::Component, public engine::IMoveHandler {
public:
    void Bind(engine::FieldBinder& binder) override;

    bool OnMove(engine::MoveDirection direction, engine::Selectable* next) override;

private:
    SnapScrolling* _wheel = nullptr;
};

}  // namespace clamber
