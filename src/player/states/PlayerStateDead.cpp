/*
 * Freezes the character on entry and restores physics on exit. It has no step of its own, so
 * something else must end it.
 */
#include "player/states/PlayerStateDead.h"

#include "player/IPlayerActiveParameters.h"
#include "player/IPlayerControls.h"
#include "player/graphics/IPlayerGraphics.h"
#include "player/IPlayerMovement.h"

namespace clamber {

void PlayerStateDead::OnEnter() {
    PlayerStateBase::OnEnter();
    _movement->TurnOffPhysics();
    _movement->StopMoving();
    _graphics->PlayDeadAnimation();
}

void PlayerStateDead::OnExit() {
    _movement->TurnOnPhysics();
}

}  // namespace clamber
