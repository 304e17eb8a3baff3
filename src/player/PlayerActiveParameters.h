/*
 * Keeps the number of jumps left beside a maximum made of a fixed part and a bonus. UseJump spends
 * from that count and ResetJumps refills it, bonus included, while speeds and angles are answered
 * through the two shared objects.
 */
#pragma once

#include <memory>

#include "player/IPlayerActiveParameters.h"

namespace clamber {

class CustomStickyMovementParameters;
class PlayerParameters;

// The jump budget and the surface classification over the player's layered movement parameters and its asset.
class PlayerActiveParameters : public IPlayerActiveParameters {
public:
    PlayerActiveParameters(std::shared_ptr<CustomStickyMovementParameters> stickyMovementParameters,
                           std::shared_ptr<const PlayerParameters> playerParameters);

    void SetSlidingSpeedBoost(bool value) override;
    float JumpSpeed() const override;
    SurfaceMovementType GetMovementType(float angle) const override;
    bool ShouldDetach(float angle) const override;
    int32_t JumpsRemaining() const override { return _jumpsRemaining; }
    int32_t MaxJumps() const override { return _maxJumps + _bonusJumps; }
    void ResetJumps() override { _jumpsRemaining = _maxJumps + _bonusJumps; }
    // Subtracts without a check, so the caller has to look at JumpsRemaining first.
    void UseJump() override { _jumpsRemaining -= 1; }
    void SetBonusJumps(int32_t jumps) override;
    void SetSlideDownMode(bool state, float speed) override;

private:
    std::shared_ptr<CustomStickyMovementParameters> _stickyMovementParameters;
    std::shared_ptr<const PlayerParameters> _playerParameters;
    bool _slidingSpeedBonus = false;
    // Starts equal to _maxJumps, so a new object has its full jumps before any ResetJumps.
    int32_t _jumpsRemaining = 2;
    int32_t _bonusJumps = 0;
    int32_t _maxJumps = 2;
    bool _slideDownMode = false;
};

}  // namespace clamber
