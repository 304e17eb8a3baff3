/*
 * Gives the player states their shared decisions: it classifies the surface by the angle of travel
 * and turns that into a reversal, a drop or a change of state. ClimbingStep checks for a tap, then
 * for lost ground, and only then runs WallStep; Land makes the similar choice on touching down.
 * The steps work through the pointers set by Construct, which therefore has to run first.
 */
#include "player/states/PlayerStateBase.h"

#include "common/MathHelp.h"
#include "engine/core/Log.h"
#include "player/IPlayerActiveParameters.h"
#include "player/IPlayerControls.h"
#include "player/graphics/IPlayerGraphics.h"
#include "player/IPlayerMovement.h"
#include "player/states/PlayerStateClimbing.h"
#include "player/states/PlayerStateFalling.h"
#include "player/states/PlayerStateJumping.h"
#include "player/states/PlayerStateSliding.h"
#include "player/states/PlayerStateWalking.h"

namespace clamber {

namespace {
constexpr float kFrontWallDistance = 0.4f;
// In degrees, between the held surface's normal and that of the surface ahead; gentler bends don't
// turn the character round.
constexpr float kFrontWallTurnAngle = 45.0f;
constexpr float kDetachSpeed = 0.1f;
}  // namespace

void PlayerStateBase::Construct(IPlayerMovement& movement, IPlayerGraphics& graphics,
                                ITypedStateMachine<IPlayerState>& stateMachine,
                                IPlayerActiveParameters& playerParameters, IPlayerControls& controls) {
    // Only addresses are kept, so the five objects must outlive the state's use of them.
    _movement = &movement;
    _graphics = &graphics;
    _stateMachine = &stateMachine;
    _playerParameters = &playerParameters;
    _controls = &controls;
}

void PlayerStateBase::OnEnter() {
    engine::Log::Info("Go to state {}", Name());
}

// A state without a per-step rule, such as PlayerStateDead, keeps this empty step.
void PlayerStateBase::Tick(float) {}

// Turns the normal a quarter towards the travel side and measures from that side's horizontal, so
// up a wall is 90 whether moving left or right. Moving right on normal (-1, 0), travel is (0, 1),
// giving 90. Travel below the horizon is measured from the opposite horizontal plus 180: (0, -1)
// gives 90 + 180 = 270.
float PlayerStateBase::CurrentGroundAngle() const {
    bool right = _movement->MovingRight();
    glm::vec2 travel = MathHelp::RotateClockWise(_movement->GroundNormal(), right ? 90.0f : -90.0f);
    glm::vec2 horizontal(right ? 1.0f : -1.0f, 0.0f);
    if (travel.y < 0.0f) {
        // A floor's travel direction may come out a rounding error below the horizon: that is 0, not 360.
        float angle = MathHelp::AngleBetween(-horizontal, travel) + 180.0f;
        return angle >= 360.0f ? angle - 360.0f : angle;
    }
    return MathHelp::AngleBetween(horizontal, travel);
}

SurfaceMovementType PlayerStateBase::CurrentMovementType() const {
    return _playerParameters->GetMovementType(CurrentGroundAngle());
}

bool PlayerStateBase::Touch() const {
    return _controls->TouchedThisFrame();
}

bool PlayerStateBase::Held() const {
    return _controls->Touched();
}

void PlayerStateBase::Reverse() {
    if (_movement->MovingRight()) {
        _movement->SetLeftDirection();
        _graphics->TurnLeft();
    } else {
        _movement->SetRightDirection();
        _graphics->TurnRight();
    }
}

void PlayerStateBase::Drop() {
    _movement->JumpInDirection(glm::vec2(0.0f, -1.0f), kDetachSpeed);
    GoTo<PlayerStateFalling>();
}

void PlayerStateBase::PushJump() {
    // Set before the switch, so the choice is in place when the jumping state starts.
    _stateMachine->GetState<PlayerStateJumping>().SetPushAnimation();
    GoTo<PlayerStateJumping>();
}

void PlayerStateBase::Land() {
    // Asked before the surface type, so an angle that should detach drops the character whatever
    // its type.
    if (_playerParameters->ShouldDetach(CurrentGroundAngle())) {
        Drop();
        return;
    }
    switch (CurrentMovementType()) {
        case SurfaceMovementType::Slide:
        // On landing, a Fall surface leads to sliding, whereas WallStep drops off it.
        case SurfaceMovementType::Fall:
            GoTo<PlayerStateSliding>();
            break;
        case SurfaceMovementType::Walk:
            GoTo<PlayerStateWalking>();
            break;
        case SurfaceMovementType::Climb:
            GoTo<PlayerStateClimbing>();
            break;
    }
}

void PlayerStateBase::DriftTurn() {
    // Normalizing makes the test depend on direction alone: the character turns only if the drift
    // lies within 60 degrees of horizontal. A move of (0.03, 0.04) becomes (0.6, 0.8) and turns it
    // right; a steeper one keeps the facing.
    glm::vec2 drift = MathHelp::Normalized(_movement->ActualMoveDirection());
    if (drift.x > 0.5f) {
        _movement->SetRightDirection();
        _graphics->TurnRight();
    }
    if (drift.x < -0.5f) {
        _movement->SetLeftDirection();
        _graphics->TurnLeft();
    }
    _movement->JumpInDirection(_movement->ActualMoveDirection(), kDetachSpeed);
    GoTo<PlayerStateFalling>();
}

bool PlayerStateBase::ClimbingStep() {
    if (Touch()) {
        PushJump();
        return false;
    }
    if (!_movement->OnGround()) {
        DriftTurn();
        return false;
    }
    return WallStep();
}

bool PlayerStateBase::WallStep() {
    SurfaceMovementType type = CurrentMovementType();
    if (type == SurfaceMovementType::Fall) {
        Drop();
        return false;
    }
    _graphics->SetWallClimbingRotation(_movement->GroundNormal());
    glm::vec2 wallNormal(0.0f);
    float distance = _movement->GetDistanceToFrontWall(wallNormal);
    // Both conditions must hold. Climbing a wall with normal (-1, 0) towards a ceiling with normal
    // (0, -1), the angle is 90, so the character reverses once the ceiling is nearer than 0.4.
    if (distance < kFrontWallDistance &&
        MathHelp::AngleBetween(_movement->GroundNormal(), wallNormal) > kFrontWallTurnAngle) {
        Reverse();
        return false;
    }
    switch (type) {
        case SurfaceMovementType::Slide:
            GoTo<PlayerStateSliding>();
            return false;
        case SurfaceMovementType::Walk:
            GoTo<PlayerStateWalking>();
            return false;
        case SurfaceMovementType::Fall:
            Drop();
            return false;
        case SurfaceMovementType::Climb:
            return true;
    }
    return false;
}

}  // namespace clamber
