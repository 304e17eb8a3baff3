/*
 * Launches the character and steers its time in the air. The setters store requests for one entry;
 * OnEnter turns them into a target or surface launch, spends a jump unless it is free, and clears
 * them. Both launch paths save direction and speed, which Tick replays while the first jump is
 * held. Tick also makes a tap in the air another jump and calls Land on the ground, but an air
 * lock suspends all this until a tap.
 */
#include "player/states/PlayerStateJumping.h"

#include "common/MathHelp.h"
#include "player/IPlayerActiveParameters.h"
#include "player/IPlayerControls.h"
#include "player/IPlayerMovement.h"
#include "player/graphics/IPlayerGraphics.h"

namespace clamber {

namespace {
// The unit vector of (1, 3): a jump from a floor, mirrored when running left.
constexpr glm::vec2 kFloorJump(0.31622776f, 0.94868326f);
constexpr glm::vec2 kUp(0.0f, 1.0f);
constexpr float kWallAngle = 45.0f;
constexpr float kOverhangAngle = 95.0f;
constexpr float kWallJumpTurn = 45.0f;
constexpr float kCeilingJumpTurn = 25.0f;
constexpr float kMinLength = 1e-5f;

glm::vec2 Mirrored(glm::vec2 direction, bool right) {
    return right ? direction : glm::vec2(-direction.x, direction.y);
}

// Turns counter-clockwise by `degrees` (a negative angle turns clockwise).
glm::vec2 TurnedCounterClockwise(glm::vec2 v, float degrees) {
    return MathHelp::Normalized(MathHelp::RotateClockWise(v, -degrees));
}
}  // namespace

void PlayerStateJumping::SetTargetDirectionMode(glm::vec2 direction, float speed) {
    _mode = Mode::TargetDirection;
    // A vector of almost no length gives no direction, so it becomes zero, and
    // JumpInTargetDirection then leaves the facing alone.
    _direction = MathHelp::Length(direction) <= kMinLength ? glm::vec2(0.0f) : MathHelp::Normalized(direction);
    _speed = speed;
}

void PlayerStateJumping::OnEnter() {
    PlayerStateBase::OnEnter();
    if (_playerParameters->JumpsRemaining() > 0 || _freeJump) {
        if (!Standing()) {
            Reverse();
        }
        // Must be read before UseJump below: with two jumps, 2 == 2 allows holding, while 1 == 2
        // does not.
        bool firstJump = _playerParameters->JumpsRemaining() == _playerParameters->MaxJumps();
        _jumpTimeRemaining = firstJump ? _jumpTime : 0.0f;
        if (_pushAnimation) {
            _graphics->PlayPushAnimation();
        } else {
            _graphics->PlayJumpAnimation();
        }
        if (_mode == Mode::TargetDirection) {
            JumpInTargetDirection();
        } else {
            Jump(_speed);
        }
    }
    if (!_freeJump && _playerParameters->JumpsRemaining() > 0) {
        _playerParameters->UseJump();
    }
    // Cleared even when no jump was left, so a request can't leak into a later entry.
    _speed = 0.0f;
    _direction = glm::vec2(0.0f);
    _mode = Mode::Simple;
    _pushAnimation = false;
    _freeJump = false;
    _offPlatform = false;
}

void PlayerStateJumping::JumpInTargetDirection() {
    float speed = _speed != 0.0f ? _speed : _playerParameters->JumpSpeed();
    _movement->JumpInDirection(_direction, speed);
    // Held on, this is the launch that carries on, not whichever jump came before.
    _savedDirection = _direction;
    _savedSpeed = speed;
    _graphics->PlayJumpEffect();
    if (_direction.x > 0.0f) {
        _graphics->TurnRight();
        _movement->SetRightDirection();
    } else if (_direction.x < 0.0f) {
        _graphics->TurnLeft();
        _movement->SetLeftDirection();
    }
}

void PlayerStateJumping::Tick(float deltaTime) {
    if (_lockedInAir) {
        _movement->TurnOffPhysics();
        if (!Touch()) {
            return;
        }
        _movement->TurnOnPhysics();
        _lockedInAir = false;
        Reverse();
        Jump(0.0f);
        // No holding after an air lock: the saved launch would otherwise be replayed while the
        // releasing tap is still down.
        _jumpTimeRemaining = 0.0f;
        return;
    }
    // Holding the first jump restores its launch velocity, cancelling gravity for a while.
    if (Held() && _jumpTimeRemaining > 0.0f) {
        _movement->JumpInDirection(_savedDirection, _savedSpeed);
        // With 0.2 s and ticks of 0.1 s the launch is replayed twice. Letting go zeroes the rest,
        // so pressing again can't resume it.
        _jumpTimeRemaining -= deltaTime;
    } else {
        _jumpTimeRemaining = 0.0f;
    }
    if (Touch() && !_movement->OnGround() && _playerParameters->JumpsRemaining() >= 1) {
        // Turning comes before Jump, because JumpDirection mirrors the launch by MovingRight.
        Reverse();
        Jump(0.0f);
        _playerParameters->UseJump();
        _jumpTimeRemaining = 0.0f;
        return;
    }
    if (_movement->OnGround()) {
        Land();
    }
}

void PlayerStateJumping::OnExit() {
    _playerParameters->ResetJumps();
    _graphics->PlayLandSound();
}

bool PlayerStateJumping::Standing() const {
    return _offPlatform || _movement->OnGround();
}

void PlayerStateJumping::Jump(float speed) {
    // Taken before the launch, so the effect matches where the jump began.
    bool fromGround = Standing();
    glm::vec2 direction = JumpDirection();
    if (speed == 0.0f) {
        speed = _playerParameters->JumpSpeed();
    }
    _movement->JumpInDirection(direction, speed);
    if (direction.x > 0.0f) {
        _graphics->TurnRight();
        _movement->SetRightDirection();
    } else if (direction.x < 0.0f) {
        _graphics->TurnLeft();
        _movement->SetLeftDirection();
    }
    if (fromGround) {
        _graphics->PlayJumpEffect();
    } else {
        _graphics->PlayPushEffect(direction);
    }
    _graphics->PlayJumpSound();
    _savedDirection = direction;
    _savedSpeed = speed;
}

glm::vec2 PlayerStateJumping::JumpDirection() const {
    bool right = _movement->MovingRight();
    if (_offPlatform || !_movement->OnGround()) {
        return Mirrored(kFloorJump, right);
    }
    glm::vec2 normal = _movement->GroundNormal();
    float angle = MathHelp::AngleBetween(normal, kUp);
    if (angle < kWallAngle) {
        return Mirrored(kFloorJump, right);
    }
    if (angle < kOverhangAngle) {
        // On a wall to the right, normal (-1, 0), climbing turns the normal 45 degrees clockwise
        // to about (-0.71, 0.71): up and away from the wall. Moving left or downwards turns it the
        // other way.
        bool awayDown = _movement->ForwardMoveDirection().y < 0.0f || !right;
        return TurnedCounterClockwise(normal, awayDown ? kWallJumpTurn : -kWallJumpTurn);
    }
    // Under a flat ceiling, normal (0, -1), moving right gives about (-0.42, -0.91): down and back
    // to the left.
    return TurnedCounterClockwise(normal, right ? -kCeilingJumpTurn : kCeilingJumpTurn);
}

}  // namespace clamber
