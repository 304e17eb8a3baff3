#include "player/PlayerActiveParameters.h"

#include "engine/core/GameError.h"
#include "player/PlayerParameters.h"
#include "player/movement/CustomStickyMovementParameters.h"

namespace clamber {

PlayerActiveParameters::PlayerActiveParameters(CustomStickyMovementParameters& stickyMovementParameters,
                                               std::shared_ptr<const PlayerParameters> playerParameters)
    : _stickyMovementParameters(stickyMovementParameters), _playerParameters(std::move(playerParameters)) {
    if (!_playerParameters) {
        throw engine::GameError("PlayerActiveParameters needs a PlayerParameters asset");
    }
}

void PlayerActiveParameters::SetSlidingSpeedBoost(bool value) {
    _slidingSpeedBonus = value;
    _stickyMovementParameters.SpeedSlidingBonus = value ? kSlidingSpeedBonus : 0.0f;
}

float PlayerActiveParameters::JumpSpeed() const {
    return _stickyMovementParameters.BaseJumpSpeed();
}

SurfaceMovementType PlayerActiveParameters::GetMovementType(float angle) const {
    if (angle < 0.0f) {
        angle += 360.0f;
    }
    const PlayerParameters& p = *_playerParameters;
    if (angle < p.ClimbStartAngle()) {
        return SurfaceMovementType::Walk;
    }
    if (angle < p.FallStartAngle()) {
        return SurfaceMovementType::Climb;
    }
    if (angle < p.SlideStartAngle()) {
        return SurfaceMovementType::Fall;
    }
    if (angle < p.WalkStartAngle()) {
        return SurfaceMovementType::Slide;
    }
    // From the last threshold round to 360, and a NaN that fails every comparison above.
    return SurfaceMovementType::Walk;
}

bool PlayerActiveParameters::ShouldDetach(float angle) const {
    return _playerParameters->DetachStartAngle() <= angle && angle <= _playerParameters->DetachEndAngle();
}

void PlayerActiveParameters::SetBonusJumps(int32_t jumps) {
    _jumpsRemaining += jumps - _bonusJumps;
    _bonusJumps = jumps;
}

void PlayerActiveParameters::SetSlideDownMode(bool state, float speed) {
    _slideDownMode = state;
    _stickyMovementParameters.SetSlideDownMode(state, speed);
}

}  // namespace clamber
