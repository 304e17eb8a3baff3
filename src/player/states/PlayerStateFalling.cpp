/*
 * Waits in the air for a tap or for ground. The tap is checked first, so it wins over a landing
 * seen in the same tick.
 */
#include "player/states/PlayerStateFalling.h"

#include "player/IPlayerActiveParameters.h"
#include "player/IPlayerControls.h"
#include "player/graphics/IPlayerGraphics.h"
#include "player/IPlayerMovement.h"

namespace clamber {

void PlayerStateFalling::OnEnter() {
    PlayerStateBase::OnEnter();
    _graphics->PlayFallAnimation();
}

void PlayerStateFalling::Tick(float) {
    _graphics->SetZeroRotation();
    if (Touch()) {
        PushJump();
    } else if (_movement->OnGround()) {
        Land();
    }
}

void PlayerStateFalling::OnExit() {
    _graphics->PlayLandSound();
}

}  // namespace clamber
