#pragma once

#include "engine/core/Component.h"
#include "engine/reactive/Subject.h"

namespace clamber {

// Turns touches into two streams, touch-down and touch-up, each raised once per touch however many pointer
// events repeat it.
class TouchHandler : public engine::Component {
public:
    engine::IObservable<engine::Unit>& OnTouchDown() { return _onTouchDown; }
    engine::IObservable<engine::Unit>& OnTouchUp() { return _onTouchUp; }
    bool IsTouchDown() const { return _touchDown; }

    void TouchDown();
    void TouchUp();

private:
    engine::Subject<engine::Unit> _onTouchDown;
    engine::Subject<engine::Unit> _onTouchUp;
    bool _touchDown = false;
};

}  // namespace clamber
