/*
 * Entry plays the idle animation and halts movement at once; no tick or exit behaviour is added
 * here.
 */
#include "player/states/PlayerStateWin.h"

#include "player/IPlayerActiveParameters.h"
#include "player/IPlayerControls.h"
#include "player/graphics/IPlayerGraphics.h"
#include "player/IPlayerMovement.h"

namespace clamber {

void PlayerStateWin::OnEnter() {
    PlayerStateBase::OnEnter();
    _graphics->PlayIdleAnimation();
    _movement->StopMovingInstantly();
}

}  // namespace clamber
