/*
 * Runs the climb and limits how long the character can cling where its forward speed is zero. Each
 * tick asks for movement, lets the shared climbing step act, and counts the timer down only if
 * that step left the climb going.
 */
#include "player/states/PlayerStateClimbing.h"

#include "player/IPlayerActiveParameters.h"
#include "player/IPlayerControls.h"
#include "player/graphics/IPlayerGraphics.h"
#include "player/IPlayerMovement.h"
#include "player/movement/SurfaceSlideTimeSetup.h"
#include "player/states/PlayerStateSlidingDown.h"

namespace clamber {

void PlayerStateClimbing::OnEnter() {
    PlayerStateBase::OnEnter();
    _graphics->SetForwardSpeed(_movement->ForwardSpeed());
    _graphics->PlayClimbAnimation(false);
    _playerParameters->ResetJumps();
    // Read on entry only, so the wait stays fixed until the state is entered again.
    SurfaceSlideTimeSetup* setup = _movement->GetCurrentSlideSetup();
    _slideDownTimRemaining = setup != nullptr ? setup->StartSlideTime() : _slideDownTime;
}

void PlayerStateClimbing::Tick(float deltaTime) {
    _movement->StartMoving();
    if (!ClimbingStep()) {
        return;
    }
    // A surface that can't be climbed (its climbing speed is 0): hold on for a while, then slide down.
    if (_movement->ForwardSpeed() != 0.0f) {
        return;
    }
    // Runs only at zero speed and pauses otherwise. From 1.0 with ticks of 0.25 it reaches 0 on
    // the fourth and slides on the fifth.
    _slideDownTimRemaining -= deltaTime;
    if (_slideDownTimRemaining < 0.0f) {
        GoTo<PlayerStateSlidingDown>();
    }
}

void PlayerStateClimbing::OnExit() {
    _graphics->SetZeroRotation();
}

}  // namespace clamber
