/*
 * Stops the character at once, restores its jumps and waits. A tap goes straight to jumping,
 * without the push animation PushJump sets, and takes precedence over falling when the ground is
 * gone.
 */
#include "player/states/PlayerStateIdle.h"

#include "player/IPlayerActiveParameters.h"
#include "player/IPlayerControls.h"
#include "player/graphics/IPlayerGraphics.h"
#include "player/IPlayerMovement.h"
#include "player/states/PlayerStateFalling.h"
#include "player/states/PlayerStateJumping.h"

namespace clamber {

void PlayerStateIdle::OnEnter() {
    PlayerStateBase::OnEnter();
    _graphics->PlayIdleAnimation();
    _movement->StopMovingInstantly();
    _playerParameters->ResetJumps();
}

void PlayerStateIdle::Tick(float) {
    if (Touch()) {
        GoTo<PlayerStateJumping>();
    } else if (!_movement->OnGround()) {
        GoTo<PlayerStateFalling>();
    }
}

}  // namespace clamber
