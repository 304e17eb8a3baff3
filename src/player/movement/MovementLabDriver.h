#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/data/FieldBinder.h"

namespace clamber {

class StickyMovementController;

// Steers the movement controller on its object from input, for trying surfaces out without the player: the
// first tap (or Space) starts the run; on a surface a tap jumps away from it and along the run; in the air each
// of `_airJumps` taps jumps again and turns the run round.
class MovementLabDriver : public engine::Component {
public:
    bool started() const { return _started; }

    void Bind(engine::FieldBinder& binder) override {
        binder.Field("_airJumps", _airJumps);
        binder.Field("_jumpSpeed", _jumpSpeed);
        binder.Field("_runBackward", _runBackward);
    }
    void Awake() override;
    void FixedUpdate() override;

private:
    bool Pressed();

    int32_t _airJumps = 1;
    float _jumpSpeed = 0.0f;  // 0: the controller's BaseJumpSpeed
    bool _runBackward = false;

    StickyMovementController* _controller = nullptr;
    bool _started = false;
    float _direction = 1.0f;
    int32_t _airJumpsLeft = 0;
    int64_t _lastPressFrame = -1;
};

}  // namespace clamber
