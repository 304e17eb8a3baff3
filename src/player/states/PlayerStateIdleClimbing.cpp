/*
 * Holds the character still on a climbed surface by repeating the stop every tick. The shared
 * climbing step can still push off, drift off, reverse or change state; its result needs no
 * further handling here.
 */
#include "player/states/PlayerStateIdleClimbing.h"

#include "player/IPlayerActiveParameters.h"
#include "player/IPlayerControls.h"
#include "player/graphics/IPlayerGraphics.h"
#include "player/IPlayerMovement.h"

namespace clamber {

void PlayerStateIdleClimbing::OnEnter() {
    PlayerStateBase::OnEnter();
    _movement->StopMoving();
    _graphics->SetForwardSpeed(_movement->ForwardSpeed());
    _graphics->PlayClimbAnimation(false);
    _playerParameters->ResetJumps();
}

void PlayerStateIdleClimbing::Tick(float) {
    _movement->StopMoving();
    ClimbingStep();  // a climbed surface keeps it here
}

void PlayerStateIdleClimbing::OnExit() {
    _graphics->SetZeroRotation();
}

}  // namespace clamber
