#pragma once

#include <cstdint>

#include "player/movement/SurfaceMovementType.h"

namespace clamber {

// What the player's states ask of the player's parameters: the jump budget, the jump speed, and how a ground
// angle (degrees along the run) is moved on.
class IPlayerActiveParameters {
public:
    virtual ~IPlayerActiveParameters() = default;

    // Adds the sliding bonus to both running speeds while on.
    virtual void SetSlidingSpeedBoost(bool value) = 0;
    virtual float JumpSpeed() const = 0;
    virtual SurfaceMovementType GetMovementType(float angle) const = 0;
    virtual bool ShouldDetach(float angle) const = 0;
    virtual int32_t JumpsRemaining() const = 0;
    virtual int32_t MaxJumps() const = 0;
    virtual void ResetJumps() = 0;
    virtual void UseJump() = 0;
    // Replaces the bonus jumps, giving or taking back the difference at once.
    virtual void SetBonusJumps(int32_t jumps) = 0;
    // Forced slide-down at `speed` units/s while on.
    virtual void SetSlideDownMode(bool state, float speed) = 0;
};

}  // namespace clamber
