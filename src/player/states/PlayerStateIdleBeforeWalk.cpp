/*
 * Stops the character and holds it until a tap, which starts walking rather than a jump. Unlike
 * PlayerStateIdle, it doesn't check for ground while waiting.
 */
#include "player/states/PlayerStateIdleBeforeWalk.h"

#include "player/IPlayerActiveParameters.h"
#include "player/IPlayerControls.h"
#include "player/graphics/IPlayerGraphics.h"
#include "player/IPlayerMovement.h"
#include "player/states/PlayerStateWalking.h"

namespace clamber {

void PlayerStateIdleBeforeWalk::OnEnter() {
    PlayerStateBase::OnEnter();
    _graphics->PlayIdleAnimation();
    _movement->StopMovingInstantly();
    _playerParameters->ResetJumps();
}

void PlayerStateIdleBeforeWalk::Tick(float) {
    if (Touch()) {
        GoTo<PlayerStateWalking>();
    }
}

}  // namespace clamber
