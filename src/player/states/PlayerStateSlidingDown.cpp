/*
 * Slides the character down a wall at a slow speed, then a fast one once a countdown has run out.
 * OnEnter starts the countdown and the slide-down mode, Tick runs it, and OnExit ends the mode. A
 * tap goes to PushJump, and losing the ground goes to FallOff.
 */
#include "player/states/PlayerStateSlidingDown.h"

#include "common/MathHelp.h"
#include "engine/core/Log.h"
#include "player/IPlayerActiveParameters.h"
#include "player/IPlayerControls.h"
#include "player/graphics/IPlayerGraphics.h"
#include "player/IPlayerMovement.h"
#include "player/movement/SurfaceSlideTimeSetup.h"
#include "player/states/PlayerStateFalling.h"

namespace clamber {

namespace {
constexpr float kSlideDownSpeed = 3.0f;
constexpr float kFastSlideDownSpeed = 6.0f;
constexpr float kDetachSpeed = 0.1f;
}  // namespace

void PlayerStateSlidingDown::OnEnter() {
    PlayerStateBase::OnEnter();
    _graphics->SetForwardSpeed(_movement->ForwardSpeed());
    _graphics->PlayClimbAnimation(false);
    _playerParameters->ResetJumps();
    _playerParameters->SetSlideDownMode(true, kSlideDownSpeed);
    SurfaceSlideTimeSetup* setup = _movement->GetCurrentSlideSetup();
    // The surface's own time wins over the default. With a time of 0 or less the slide stays slow,
    // as Tick returns before the switch.
    _timeToSpeedUpRemaining = setup != nullptr ? setup->SpeedUpTime() : _timeToSpeedUp;
}

void PlayerStateSlidingDown::Tick(float deltaTime) {
    _movement->StartMoving();
    if (Touch()) {
        PushJump();
        return;
    }
    if (!_movement->OnGround()) {
        FallOff();
        return;
    }
    // Time counts only in ticks where WallStep holds. From 1.5 s with ticks of 0.5 s, the third
    // such tick reaches 0 and speeds up the slide, once per entry.
    if (!WallStep() || _timeToSpeedUpRemaining <= 0.0f) {
        return;
    }
    engine::Log::Info("MM {}", _timeToSpeedUpRemaining);
    _timeToSpeedUpRemaining -= deltaTime;
    if (_timeToSpeedUpRemaining <= 0.0f) {
        engine::Log::Info("MM TRIGGER {}", _timeToSpeedUpRemaining);
        _playerParameters->SetSlideDownMode(true, kFastSlideDownSpeed);
    }
}

void PlayerStateSlidingDown::OnExit() {
    _graphics->SetZeroRotation();
    _playerParameters->SetSlideDownMode(false, kSlideDownSpeed);
}

// Its own drift turn: a slide that leaves the wall going down turns the character round.
void PlayerStateSlidingDown::FallOff() {
    glm::vec2 actual = _movement->ActualMoveDirection();
    glm::vec2 drift = MathHelp::Normalized(actual);
    // Above 0.5 the drift is within 60 degrees of level and sets the facing: (0.6, -0.8) turns
    // right. A steeper fall such as (0.28, -0.96) reverses it, and a steep rise keeps it.
    if (drift.x > 0.5f) {
        engine::Log::Info("TURN RIGHT");
        _movement->SetRightDirection();
        _graphics->TurnRight();
    } else if (drift.x < -0.5f) {
        engine::Log::Info("TURN LEFT");
        _movement->SetLeftDirection();
        _graphics->TurnLeft();
    } else if (actual.y < 0.0f) {
        Reverse();
    }
    _movement->JumpInDirection(actual, kDetachSpeed);
    GoTo<PlayerStateFalling>();
}

}  // namespace clamber
