#pragma once

#include "engine/core/Component.h"
#include "engine/ui/IMoveHandler.h"

namespace engine {

class ScrollRect;

// Lets keys scroll a scroll view whose content has nothing to focus (a list to read): beside a control on the
// same object (a plain Selectable as the focus stop), a direction along a scrolling axis moves the content by
// `_step` of the view; at the content's end the focus moves on as usual. `_scrollRect` defaults to the
// object's own.
class ScrollKeys : public Component, public IMoveHandler {
public:
    void Bind(FieldBinder& binder) override;
    void Awake() override;

    bool OnMove(MoveDirection direction, Selectable& from, Selectable* next) override;

private:
    ScrollRect* _scrollRect = nullptr;
    float _step = 0.4f;
};

}  // namespace engine
