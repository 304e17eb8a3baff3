#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/IMoveHandler.h"

namespace clamber {

class SnapScrolling;

// Turns the age wheel with up and down while the control on its object (the wheel's window) has the keys'
// focus. The wheel starts on its entry that is no age: the first up or down lands on `_firstAge` (so a child's
// age is a few presses away, not a walk down from 99); after that up goes up the wheel, to younger ages, and down
// to older ones, one entry a press (held, as often as the key repeats), never back to the empty entry. Left and
// right move the focus on; pressing the wheel with a key (Enter, the gamepad's south button) hands the focus to
// `_next` (the apply button) once that can take it, as up and down belong to the wheel.
class WheelKeys : public engine::Component, public engine::IMoveHandler, public engine::IPointerClickHandler {
public:
    void Bind(engine::FieldBinder& binder) override;

    bool OnMove(engine::MoveDirection direction, engine::Selectable& from, engine::Selectable* next) override;
    void OnPointerClick(engine::PointerEventData& event) override;

private:
    SnapScrolling* _wheel = nullptr;
    engine::Selectable* _next = nullptr;
    int32_t _firstAge = 10;
};

}  // namespace clamber
