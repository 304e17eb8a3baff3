/*
 * Runs the character along the ground and picks the next state from what it meets. Tick checks in
 * a fixed order: tap, surface type, lost ground, wall top, front wall. The first match changes
 * state and returns, so only a tick that passes them all stores the ground normal for the next
 * comparison.
 */
#include "player/states/PlayerStateWalking.h"

#include "common/MathHelp.h"
#include "player/IPlayerActiveParameters.h"
#include "player/IPlayerControls.h"
#include "player/graphics/IPlayerGraphics.h"
#include "player/IPlayerMovement.h"
#include "player/states/PlayerStateClimbing.h"
#include "player/states/PlayerStateFalling.h"
#include "player/states/PlayerStateIdle.h"
#include "player/states/PlayerStateJumping.h"
#include "player/states/PlayerStateSliding.h"

namespace clamber {

namespace {
constexpr glm::vec2 kUp(0.0f, 1.0f);
constexpr float kFrontWallDistance = 0.4f;
constexpr float kStoppingWallAngle = 75.0f;
}  // namespace

void PlayerStateWalking::OnEnter() {
    PlayerStateBase::OnEnter();
    _graphics->PlayRunAnimation();
    _playerParameters->ResetJumps();
}

void PlayerStateWalking::Tick(float deltaTime) {
    _movement->StartMoving();
    if (Touch()) {
        GoTo<PlayerStateJumping>();
        return;
    }
    switch (CurrentMovementType()) {
        case SurfaceMovementType::Climb:
            GoTo<PlayerStateClimbing>();
            return;
        case SurfaceMovementType::Fall:
            // Launched before the change of state, while the walking movement is still there to be
            // read.
            LaunchOffEdge(deltaTime);
            GoTo<PlayerStateFalling>();
            return;
        case SurfaceMovementType::Slide:
            GoTo<PlayerStateSliding>();
            return;
        case SurfaceMovementType::Walk:
            break;
    }
    // Catches lost ground while the surface still reads as Walk; this fall gets no edge launch.
    if (!_movement->OnGround()) {
        GoTo<PlayerStateFalling>();
        return;
    }
    // Off the top of a wall onto its far side: drop with the speed along it, barely lifted.
    if (_prevNormal.y > 0.9f && _movement->GroundNormal().y < 0.1f) {
        GoTo<PlayerStateFalling>();
        _movement->SetFallingSpeed(glm::vec2(_movement->FallingSpeed().x, 0.1f));
        return;
    }
    glm::vec2 wallNormal(0.0f);
    // Only a near wall steeper than 75 degrees stops the run: a vertical one measures 90, while a
    // 60-degree ramp is left to the surface check.
    if (_movement->GetDistanceToFrontWall(wallNormal) < kFrontWallDistance &&
        MathHelp::AngleBetween(kUp, wallNormal) > kStoppingWallAngle) {
        GoTo<PlayerStateIdle>();
        return;
    }
    // Starts at zero, so the first walking tick ever can't pass the wall-top test, which needs y
    // above 0.9.
    _prevNormal = _movement->GroundNormal();
}

// Leaves a cliff edge with its current speed, slightly lifted.
void PlayerStateWalking::LaunchOffEdge(float deltaTime) {
    glm::vec2 actual = _movement->ActualMoveDirection();
    // A level run (1, 0) becomes about (0.98, 0.2), some 11 degrees upwards.
    glm::vec2 direction = MathHelp::Normalized(MathHelp::Normalized(actual) + kUp * 0.2f);
    // The move is a distance per tick, so dividing gives a speed: 0.1 in 0.02 s is 5 per second.
    _movement->JumpInDirection(direction, MathHelp::Length(actual) / deltaTime);
}

}  // namespace clamber
