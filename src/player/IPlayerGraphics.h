/*
 * Declares one-way commands for animation, facing, effects and sound: none returns a value, so
 * game logic can't read presentation state back. Player looks the implementation up through its
 * graphics container and passes the same object on when it registers its states.
 */
#pragma once

#include <glm/vec2.hpp>

namespace clamber {

// The only way the player and its states talk to the character's presentation.
class IPlayerGraphics {
public:
    virtual ~IPlayerGraphics() = default;

    virtual void PlayIdleAnimation() = 0;
    virtual void PlayFallAnimation() = 0;
    virtual void PlayRunAnimation() = 0;
    virtual void PlayDeadAnimation() = 0;
    virtual void PlayClimbAnimation(bool forceClimb) = 0;
    virtual void PlaySlideAnimation() = 0;
    virtual void PlayJumpAnimation() = 0;
    virtual void PlayPushAnimation() = 0;
    virtual void TurnRight() = 0;
    virtual void TurnLeft() = 0;
    virtual void SetZeroRotation() = 0;
    virtual void SetWallClimbingRotation(glm::vec2 normal) = 0;
    virtual void PlayJumpEffect() = 0;
    virtual void PlayPushEffect(glm::vec2 direction) = 0;
    virtual void PlayLandSound() = 0;
    virtual void PlayJumpSound() = 0;
    virtual void PlaySpring() = 0;
    // Player sends 0 on physics steps spent off the ground.
    virtual void SetForwardSpeed(float speed) = 0;
};

}  // namespace clamber
