/*
 * Lets a touch event through only when it changes the pressed flag.
 */
#include "player/TouchHandler.h"

namespace clamber {

void TouchHandler::TouchDown() {
    if (_touchDown) {
        return;
    }
    // Set before the notification, so a subscriber asking IsTouchDown already gets the new state.
    _touchDown = true;
    _onTouchDown.OnNext();
}

void TouchHandler::TouchUp() {
    if (!_touchDown) {
        return;
    }
    _touchDown = false;
    _onTouchUp.OnNext();
}

}  // namespace clamber
