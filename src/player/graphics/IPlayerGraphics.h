#pragma once

#include <glm/vec2.hpp>

namespace clamber {

// What the player and its states may ask of the character's presentation. Called from the physics step; the
// graphics ease the visible pose towards what these calls set once a rendered frame.
class IPlayerGraphics {
public:
    virtual ~IPlayerGraphics() = default;

    // Standing still; lands first when the character came out of the air.
    virtual void PlayIdleAnimation() = 0;
    virtual void PlayFallAnimation() = 0;
    // Running, with the run sound; lands first when the character came out of the air.
    virtual void PlayRunAnimation() = 0;
    // The death pose and the drop off the screen, with the lose sound.
    virtual void PlayDeadAnimation() = 0;
    // On a wall or ceiling: climbing, or hanging on while it isn't moving forward unless `forceClimb`.
    virtual void PlayClimbAnimation(bool forceClimb) = 0;
    virtual void PlaySlideAnimation() = 0;
    virtual void PlayJumpAnimation() = 0;
    // The push off a wall (or a jump in the air), with the jump sound.
    virtual void PlayPushAnimation() = 0;

    // Facing right (mirrored) or left; the turn round is animated.
    virtual void TurnRight() = 0;
    virtual void TurnLeft() = 0;
    // The body stays upright, or turns to follow the surface with the given normal.
    virtual void SetZeroRotation() = 0;
    virtual void SetWallClimbingRotation(glm::vec2 normal) = 0;

    // A puff at the feet, for a jump off a surface.
    virtual void PlayJumpEffect() = 0;
    // A puff behind a jump in `direction`, for a push off a wall or a jump in the air.
    virtual void PlayPushEffect(glm::vec2 direction) = 0;
    virtual void PlayLandSound() = 0;
    virtual void PlayJumpSound() = 0;
    virtual void PlaySpring() = 0;

    // The running speed along the surface in world x (positive to the right); kept as speed along the facing.
    virtual void SetForwardSpeed(float speed) = 0;
};

}  // namespace clamber
