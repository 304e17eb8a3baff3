/*
 * Sits between the player's states and the movement controller. Only the heading and the custom
 * slide setup are stored here; speed, ground contact and position are asked of the controller on
 * each call, so there is no second copy to keep in step.
 */
#pragma once

#include "common/IMovable.h"
#include "engine/core/Ref.h"
#include "player/IPlayerMovement.h"

namespace clamber {

class StickyMovementController;

// The movement facade the player's states steer the character through.
class PlayerMovement : public IPlayerMovement, public IMovable {
public:
    explicit PlayerMovement(StickyMovementController& movementController);

    bool MovingRight() const override { return _movingRight; }
    // Only stores the heading: the controller hears of it at the next StartMoving, so a turn needs
    // both calls.
    void SetRightDirection() override { _movingRight = true; }
    void SetLeftDirection() override { _movingRight = false; }
    void StartMoving() override;
    void StopMoving() override;
    void StopMovingInstantly() override;
    void ResetAllMovement() override;
    float GetDistanceToFrontWall(glm::vec2& normal) const override;
    void TurnOnPhysics() override;
    void TurnOffPhysics() override;
    void SetSlideSetup(SurfaceSlideTimeSetup* setup) override;
    glm::vec2 GroundNormal() const override;
    glm::vec2 ActualMoveDirection() const override;
    glm::vec2 ForwardMoveDirection() const override;
    glm::vec2 FallingSpeed() const override;
    void SetFallingSpeed(glm::vec2 value) override;
    float ForwardSpeed() const override;
    bool OnGround() const override;
    void JumpInDirection(glm::vec2 direction, float speed) override;
    void StandOn(const engine::Collider2D& surface) override;
    SurfaceSlideTimeSetup* GetCurrentSlideSetup() const override;

    glm::vec2 Position() const override;
    void SetPosition(glm::vec2 value) override;

private:
    bool _movingRight = false;
    // Not owned. It is set once from the constructor's reference and used without a null check, so
    // the controller must outlive this object.
    StickyMovementController* _movementController;
    engine::Ref<SurfaceSlideTimeSetup> _customSlideSetup;
};

}  // namespace clamber
