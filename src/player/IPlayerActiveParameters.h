#pragma once

#include <cstdint>

#include "player/movement/SurfaceMovementType.h"

namespace clamber {

// The jump budget, the jump speed and the surface classification the player's states read.
class IPlayerActiveParameters {
public:
    virtual ~IPlayerActiveParameters() = default;

    virtual void SetSlidingSpeedBoost(bool value) = 0;
    virtual float JumpSpeed() const = 0;
    virtual SurfaceMovementType GetMovementType(float angle) const = 0;
    virtual bool ShouldDetach(float angle) const = 0;
    virtual int32_t JumpsRemaining() const = 0;
    virtual int32_t MaxJumps() const = 0;
    virtual void ResetJumps() = 0;
    virtual void UseJump() = 0;
    virtual void SetBonusJumps(int32_t jumps) = 0;
    virtual void SetSlideDownMode(bool state, float speed) = 0;
};

}  // namespace clamber
