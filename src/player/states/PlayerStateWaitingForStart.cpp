/*
 * Plays the idle animation and stops movement at once on entry; it adds no tick or exit behaviour
 * of its own.
 */
#include "player/states/PlayerStateWaitingForStart.h"

#include "player/IPlayerActiveParameters.h"
#include "player/IPlayerControls.h"
#include "player/graphics/IPlayerGraphics.h"
#include "player/IPlayerMovement.h"

namespace clamber {

void PlayerStateWaitingForStart::OnEnter() {
    PlayerStateBase::OnEnter();
    _graphics->PlayIdleAnimation();
    _movement->StopMovingInstantly();
}

}  // namespace clamber
