/*
 * Keeps the character moving under a speed boost that lasts from OnEnter to OnExit. Each tick a
 * tap is checked first, then the surface type decides whether to change to climbing or walking.
 */
#include "player/states/PlayerStateSliding.h"

#include "player/IPlayerActiveParameters.h"
#include "player/IPlayerControls.h"
#include "player/graphics/IPlayerGraphics.h"
#include "player/IPlayerMovement.h"
#include "player/states/PlayerStateClimbing.h"
#include "player/states/PlayerStateJumping.h"
#include "player/states/PlayerStateWalking.h"

namespace clamber {

void PlayerStateSliding::OnEnter() {
    PlayerStateBase::OnEnter();
    _playerParameters->SetSlidingSpeedBoost(true);
    _graphics->PlaySlideAnimation();
    _playerParameters->ResetJumps();
}

void PlayerStateSliding::Tick(float) {
    _movement->StartMoving();
    // A tap wins over a surface change in the same tick, and returning keeps a second GoTo from
    // following the first.
    if (Touch()) {
        GoTo<PlayerStateJumping>();
        return;
    }
    _graphics->SetZeroRotation();
    switch (CurrentMovementType()) {
        case SurfaceMovementType::Climb:
            GoTo<PlayerStateClimbing>();
            break;
        case SurfaceMovementType::Walk:
            GoTo<PlayerStateWalking>();
            break;
        case SurfaceMovementType::Slide:
        // Fall causes no change here: the slide goes on until a tap, a climbable surface or a
        // walkable one.
        case SurfaceMovementType::Fall:
            break;
    }
}

void PlayerStateSliding::OnExit() {
    _playerParameters->SetSlidingSpeedBoost(false);
}

}  // namespace clamber
