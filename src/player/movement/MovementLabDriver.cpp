/*
 * Turns taps into run and jump commands for the controller on the same object. Each physics step
 * first refills the air jumps when grounded, then looks for a press, and then either starts the
 * run, jumps off the surface or jumps in the air. The sign in `_direction` is shared by the run
 * and the sideways lean of the jumps, so both point the same way.
 */
#include "player/movement/MovementLabDriver.h"

#include <glm/vec3.hpp>

#include "common/MathHelp.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "player/movement/StickyMovementController.h"

namespace clamber {
namespace {

// How much of the run a jump carries along, against the push off the surface.
constexpr float kJumpAlongRun = 0.45f;

}  // namespace

void MovementLabDriver::Awake() {
    _controller = gameObject().GetComponent<StickyMovementController>();
    if (_controller == nullptr) {
        engine::Log::Error("MovementLabDriver on {} needs a StickyMovementController", gameObject().name());
    }
    _direction = _runBackward ? -1.0f : 1.0f;
}

// Reading a press also uses it up for this frame, so call this once per step.
bool MovementLabDriver::Pressed() {
    const engine::Input& input = engine::Engine::Current().input();
    // Input lasts the whole frame; a frame of several steps must see a press once.
    if (!(input.GetPointerDown() || input.GetKeyDown(engine::Key::Space)) ||
        engine::Time::frameCount() == _lastPressFrame) {
        return false;
    }
    _lastPressFrame = engine::Time::frameCount();
    return true;
}

void MovementLabDriver::FixedUpdate() {
    if (_controller == nullptr) {
        return;
    }
    // Done before the press check, so that landing restores the jumps even when nothing is
    // pressed.
    if (_controller->State() == MoveState::OnGround) {
        _airJumpsLeft = _airJumps;
    }
    if (!Pressed()) {
        return;
    }
    if (!_started) {
        _started = true;
        _direction > 0.0f ? _controller->StartMovingForward() : _controller->StartMovingBackward();
        // The starting press is spent here and does not also jump.
        return;
    }
    float speed = _jumpSpeed > 0.0f ? _jumpSpeed : _controller->CurrentParams().BaseJumpSpeed();
    glm::vec2 normal = _controller->GroundNormal();
    glm::vec2 along = MathHelp::RotateClockWise(normal, 90.0f);
    if (_controller->State() == MoveState::OnGround) {
        // With a normal of (0, 1) the clockwise quarter turn is (1, 0), so a forward jump aims
        // along (0.45, 1) and a backward one along (-0.45, 1).
        glm::vec2 direction = normal + along * (kJumpAlongRun * _direction);
        _controller->JumpInDirection(glm::vec3(direction, 0.0f), speed);
    } else if (_airJumpsLeft > 0) {
        --_airJumpsLeft;
        // Flipped before the jump direction is built, so the jump leans the new way.
        _direction = -_direction;
        _direction > 0.0f ? _controller->StartMovingForward() : _controller->StartMovingBackward();
        glm::vec2 direction = glm::vec2(0.0f, 1.0f) + along * (kJumpAlongRun * _direction);
        _controller->JumpInDirection(glm::vec3(direction, 0.0f), speed);
    }
}

}  // namespace clamber
