#pragma once

#include <glm/vec2.hpp>

namespace clamber {

class SurfaceSlideTimeSetup;

}  // namespace clamber

namespace engine {
class Collider2D;
}  // namespace engine

namespace clamber {

// How the player's states steer the character: a thin layer over the movement controller that remembers the
// running direction and the surface's slide timings.
class IPlayerMovement {
public:
    virtual ~IPlayerMovement() = default;

    virtual bool MovingRight() const = 0;
    virtual void SetRightDirection() = 0;
    virtual void SetLeftDirection() = 0;
    virtual void StartMoving() = 0;
    virtual void StopMoving() = 0;
    virtual void StopMovingInstantly() = 0;
    virtual void ResetAllMovement() = 0;
    virtual float GetDistanceToFrontWall(glm::vec2& normal) const = 0;
    virtual void TurnOnPhysics() = 0;
    virtual void TurnOffPhysics() = 0;
    virtual void SetSlideSetup(SurfaceSlideTimeSetup* setup) = 0;
    virtual glm::vec2 GroundNormal() const = 0;
    virtual glm::vec2 ActualMoveDirection() const = 0;
    virtual glm::vec2 ForwardMoveDirection() const = 0;
    virtual glm::vec2 FallingSpeed() const = 0;
    virtual void SetFallingSpeed(glm::vec2 value) = 0;
    virtual float ForwardSpeed() const = 0;
    virtual bool OnGround() const = 0;
    virtual void JumpInDirection(glm::vec2 direction, float speed) = 0;
    virtual SurfaceSlideTimeSetup* GetCurrentSlideSetup() const = 0;
    // Sets the character down onto `surface` straight below it, at its ground offset, when it is above that; it
    // stays where it is when the surface isn't the first thing below it within reach.
    virtual void StandOn(const engine::Collider2D& surface) = 0;
};

}  // namespace clamber
