/*
 * Forwards speed and slide settings to the shared movement parameters, leaves angle questions to
 * the player's asset, and does the arithmetic for bonus jumps itself.
 */
#include "player/PlayerActiveParameters.h"

#include "player/PlayerParameters.h"
#include "player/movement/CustomStickyMovementParameters.h"

namespace clamber {

namespace {
constexpr float kSlidingSpeedBonus = 3.0f;
}

PlayerActiveParameters::PlayerActiveParameters(std::shared_ptr<CustomStickyMovementParameters> stickyMovementParameters,
                                               std::shared_ptr<const PlayerParameters> playerParameters)
    : _stickyMovementParameters(std::move(stickyMovementParameters)), _playerParameters(std::move(playerParameters)) {}

void PlayerActiveParameters::SetSlidingSpeedBoost(bool value) {
    _slidingSpeedBonus = value;
    // Assigned, not added, so switching the boost on twice still gives 3, and switching it off
    // gives 0.
    _stickyMovementParameters->SpeedSlidingBonus = value ? kSlidingSpeedBonus : 0.0f;
}

float PlayerActiveParameters::JumpSpeed() const {
    return _stickyMovementParameters->BaseJumpSpeed();
}

SurfaceMovementType PlayerActiveParameters::GetMovementType(float angle) const {
    return _playerParameters->GetMovementType(angle);
}

bool PlayerActiveParameters::ShouldDetach(float angle) const {
    return _playerParameters->ShouldDetach(angle);
}

void PlayerActiveParameters::SetBonusJumps(int32_t jumps) {
    // Shifts the jumps left by the change in bonus, so repeating a call adds nothing. With 1 left
    // and no bonus, a bonus of 1 gives 2 left. The old bonus is needed here, so it is overwritten
    // afterwards.
    _jumpsRemaining += jumps - _bonusJumps;
    _bonusJumps = jumps;
}

void PlayerActiveParameters::SetSlideDownMode(bool state, float speed) {
    _slideDownMode = state;
    _stickyMovementParameters->SetSlideDownMode(state, speed);
}

}  // namespace clamber
