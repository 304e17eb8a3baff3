/*
 * Turns a key move on a focused scroll view into a scroll step. The return value of OnMove decides
 * who gets the key: true when the content moved, false to let the focus go on.
 */
#include "engine/ui/ScrollKeys.h"

#include <string>

#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/data/FieldBinder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace engine {

void ScrollKeys::Bind(FieldBinder& binder) {
    binder.Field("_scrollRect", _scrollRect);
    if (binder.BeginField("_step")) {
        BindValue(binder, _step);
        // Checked on loading only. Written as a negated range so that NaN, which fails both
        // comparisons, is refused too.
        if (binder.loading() && !(_step > 0 && _step <= 1)) {
            std::string problem = "should be a share of the view above 0 and at most 1, found ";
            binder.Fail(problem.append(std::to_string(_step)));
        }
        binder.EndField();
    }
}

void ScrollKeys::Awake() {
    if (_scrollRect == nullptr) {
        _scrollRect = gameObject().GetComponent<ScrollRect>();
    }
    if (_scrollRect == nullptr) {
        throw GameError(gameObject().name() + ": ScrollKeys._scrollRect: no ScrollRect on its object to scroll");
    }
}

bool ScrollKeys::OnMove(MoveDirection direction, Selectable& from, Selectable*) {
    // Moves are also offered to the parents of the focused object; one that started on a control
    // inside the view is left to the focus.
    if (&from.gameObject() != &gameObject()) {
        return false;
    }
    const bool across = direction == MoveDirection::Left || direction == MoveDirection::Right;
    if (across ? !_scrollRect->horizontal() : !_scrollRect->vertical()) {
        return false;
    }
    // A view 500 high with a step of 0.4 scrolls by 200.
    const glm::vec2 view = _scrollRect->viewport().rect().size * _step;
    // The content moves against the direction looked in: down the list means the content goes up.
    glm::vec2 delta(0.0f);
    switch (direction) {
        case MoveDirection::Left:
            delta.x = view.x;
            break;
        case MoveDirection::Right:
            delta.x = -view.x;
            break;
        case MoveDirection::Up:
            delta.y = -view.y;
            break;
        case MoveDirection::Down:
            delta.y = view.y;
            break;
    }
    // False at the content's end, where ScrollBy finds less than half a unit left to move.
    return _scrollRect->ScrollBy(delta);
}

}  // namespace engine
