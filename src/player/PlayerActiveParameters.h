#pragma once

#include <memory>

#include "player/IPlayerActiveParameters.h"

namespace clamber {

class CustomStickyMovementParameters;
class PlayerParameters;

// The player's parameters in play: the angle thresholds of its PlayerParameters asset and its layered movement
// set (which must outlive this), plus the jumps left.
class PlayerActiveParameters : public IPlayerActiveParameters {
public:
    // Added to both running speeds while sliding, in units/s.
    static constexpr float kSlidingSpeedBonus = 3.0f;

    // Throws GameError without a parameters asset.
    PlayerActiveParameters(CustomStickyMovementParameters& stickyMovementParameters,
                           std::shared_ptr<const PlayerParameters> playerParameters);

    void SetSlidingSpeedBoost(bool value) override;
    float JumpSpeed() const override;
    // Negative angles count from 360; NaN walks.
    SurfaceMovementType GetMovementType(float angle) const override;
    bool ShouldDetach(float angle) const override;
    int32_t JumpsRemaining() const override { return _jumpsRemaining; }
    int32_t MaxJumps() const override { return _maxJumps + _bonusJumps; }
    void ResetJumps() override { _jumpsRemaining = MaxJumps(); }
    void UseJump() override { --_jumpsRemaining; }
    void SetBonusJumps(int32_t jumps) override;
    void SetSlideDownMode(bool state, float speed) override;

    bool SlidingSpeedBoost() const { return _slidingSpeedBonus; }
    bool SlideDownMode() const { return _slideDownMode; }

private:
    CustomStickyMovementParameters& _stickyMovementParameters;
    std::shared_ptr<const PlayerParameters> _playerParameters;
    bool _slidingSpeedBonus = false;
    int32_t _jumpsRemaining = 2;
    int32_t _bonusJumps = 0;
    int32_t _maxJumps = 2;
    bool _slideDownMode = false;
};

}  // namespace clamber
