/*
 * Turns steering requests into calls on the sticky movement controller, which holds the body's
 * speed, ground contact and position. This side adds a heading, which picks the direction for
 * starting and for the wall check, and an optional slide setup that goes before the surface's own.
 * StandOn differs from the rest: it casts a ray itself and places the body through its transform.
 */
#include "player/PlayerMovement.h"

#include "common/MathHelp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "player/movement/StickyMovementController.h"
#include "player/movement/SurfaceSlideTimeSetup.h"

namespace clamber {

PlayerMovement::PlayerMovement(StickyMovementController& movementController)
    : _movementController(&movementController) {}

void PlayerMovement::StartMoving() {
    if (_movingRight) {
        _movementController->StartMovingForward();
    } else {
        _movementController->StartMovingBackward();
    }
}

void PlayerMovement::StopMoving() {
    _movementController->StopMovingInstantly();
}

void PlayerMovement::StopMovingInstantly() {
    _movementController->StopMovingInstantly();
}

void PlayerMovement::ResetAllMovement() {
    _movementController->ResetAllMovementInstantly();
}

float PlayerMovement::GetDistanceToFrontWall(glm::vec2& normal) const {
    return _movementController->GetDistanceToFrontWall(_movingRight, normal);
}

void PlayerMovement::SetSlideSetup(SurfaceSlideTimeSetup* setup) {
    _customSlideSetup = setup;
}

void PlayerMovement::TurnOnPhysics() {
    _movementController->SetEnabled(true);
}

void PlayerMovement::TurnOffPhysics() {
    _movementController->SetEnabled(false);
}

glm::vec2 PlayerMovement::GroundNormal() const {
    return _movementController->GroundNormal();
}

glm::vec2 PlayerMovement::ActualMoveDirection() const {
    return _movementController->ActualMoveDirection();
}

glm::vec2 PlayerMovement::ForwardMoveDirection() const {
    // A quarter turn of the ground normal: on a flat floor (0, 1) becomes (1, 0). The heading
    // plays no part, so the result is the same when the player faces left.
    return MathHelp::RotateClockWise(GroundNormal(), 90.0f);
}

glm::vec2 PlayerMovement::FallingSpeed() const {
    return _movementController->FallingSpeed();
}

void PlayerMovement::SetFallingSpeed(glm::vec2 value) {
    _movementController->SetFallingSpeed(value);
}

float PlayerMovement::ForwardSpeed() const {
    return _movementController->TargetSpeed();
}

bool PlayerMovement::OnGround() const {
    return _movementController->State() == MoveState::OnGround;
}

void PlayerMovement::JumpInDirection(glm::vec2 direction, float speed) {
    _movementController->JumpInDirection(glm::vec3(direction, 0.0f), speed);
}

void PlayerMovement::StandOn(const engine::Collider2D& surface) {
    // A body's height below its centre reaches any surface it could be standing over.
    const float reach = 2.0f * _movementController->GroundOffset() + _movementController->ContactDistance();
    const glm::vec2 at = Position();
    // The layer number becomes a one-bit mask, so colliders on other layers can't block the ray.
    const uint32_t layer = 1u << surface.gameObject().layer();
    const engine::RaycastHit2D hit = engine::Physics2D::RayCast(at, {0.0f, -1.0f}, reach, layer);
    // Another collider of the same layer lying nearer, or no hit within reach, leaves the body
    // where it is.
    if (hit.collider != &surface) {
        return;
    }
    const float standing = hit.point.y + _movementController->GroundOffset();
    // Only ever lowers the body. With a ground offset of 0.5 and a hit at height 3.0, standing is
    // 3.5: a body at 3.6 drops to 3.5, one at 3.4 stays.
    if (at.y > standing) {
        // At once, as a restart places the body: a move request made after this step's simulation would be
        // replaced by the next step's carrying.
        engine::Transform& body = _movementController->transform();
        body.SetPosition(glm::vec3(at.x, standing, body.position().z));
    }
}

SurfaceSlideTimeSetup* PlayerMovement::GetCurrentSlideSetup() const {
    // A setup given through SetSlideSetup wins over the held surface's; passing null there brings
    // the surface's back.
    if (SurfaceSlideTimeSetup* custom = _customSlideSetup.get()) {
        return custom;
    }
    if (engine::Collider2D* held = _movementController->CurrentCollider()) {
        return held->gameObject().GetComponent<SurfaceSlideTimeSetup>();
    }
    // No custom setup and no surface held, so callers have to expect null.
    return nullptr;
}

glm::vec2 PlayerMovement::Position() const {
    return _movementController->Position();
}

void PlayerMovement::SetPosition(glm::vec2 value) {
    _movementController->SetPosition(value);
}

}  // namespace clamber
