#pragma once

#include <glm/vec2.hpp>

namespace clamber {

class SurfaceSlideTimeSetup;

// How the player's states steer the body: a thin layer over the movement controller that remembers the running
// direction and the slide timings in force.
class IPlayerMovement {
public:
    virtual ~IPlayerMovement() = default;

    virtual bool MovingRight() const = 0;
    // Only remember the direction; StartMoving applies it.
    virtual void SetRightDirection() = 0;
    virtual void SetLeftDirection() = 0;
    virtual void StartMoving() = 0;
    // Both stop the running speed at once.
    virtual void StopMoving() = 0;
    virtual void StopMovingInstantly() = 0;
    // Falling from rest, keeping what the body holds.
    virtual void ResetAllMovement() = 0;
    // How far the surface ahead in the running direction is, up to 100; `normal` is its normal (up if none).
    virtual float GetDistanceToFrontWall(glm::vec2& normal) const = 0;
    virtual void TurnOnPhysics() = 0;
    // Freezes the body (its controller no longer ticks); carriers still move it.
    virtual void TurnOffPhysics() = 0;
    // A zone's slide timings, winning over the surface's; nullptr gives the surface's back.
    virtual void SetSlideSetup(const SurfaceSlideTimeSetup* setup) = 0;
    virtual glm::vec2 GroundNormal() const = 0;
    virtual glm::vec2 ActualMoveDirection() const = 0;
    // Along the held surface, the way forward runs.
    virtual glm::vec2 ForwardMoveDirection() const = 0;
    virtual glm::vec2 FallingSpeed() const = 0;
    virtual void SetFallingSpeed(glm::vec2 value) = 0;
    // The speed the running speed approaches, signed by the running direction.
    virtual float ForwardSpeed() const = 0;
    virtual bool OnGround() const = 0;
    virtual void JumpInDirection(glm::vec2 direction, float speed) = 0;
    // The zone's timings if set, else those on the held collider's object, else nullptr.
    virtual const SurfaceSlideTimeSetup* GetCurrentSlideSetup() const = 0;
};

}  // namespace clamber
