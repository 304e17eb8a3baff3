/*
 * Resolves three optional parameter sources into one and answers the getters from it. Each setter
 * replaces its own layer and then calls UpdateCurrent, so the choice is made on change and not on
 * every read. The multipliers, the bonus and the slide-down mode are applied at read time, so they
 * take effect at once and survive a change of source.
 */
#include "player/movement/CustomStickyMovementParameters.h"

#include "engine/core/Log.h"

namespace clamber {

void CustomStickyMovementParameters::SetBaseFrom(Source set) {
    _base = std::move(set);
    UpdateCurrent();
}

void CustomStickyMovementParameters::SetBaseGroundFrom(Source set) {
    _ground = std::move(set);
    UpdateCurrent();
}

void CustomStickyMovementParameters::SetBaseModifierFrom(Source set) {
    _modifier = std::move(set);
    UpdateCurrent();
}

void CustomStickyMovementParameters::SetSlideDownMode(bool state, float speed) {
    _slideDownMode = state;
    _slideDownSpeed = speed;
}

// The first non-empty layer wins, so clearing the modifier falls back to the ground set, then to
// the base. With all three empty, the source chosen last stays in force.
void CustomStickyMovementParameters::UpdateCurrent() {
    if (_modifier) {
        _params = _modifier;
        engine::Log::Info("MODIFIER");
    } else if (_ground) {
        _params = _ground;
        engine::Log::Info("GROUND");
    } else if (_base) {
        _params = _base;
        engine::Log::Info("BASE");
    }
}

float CustomStickyMovementParameters::ForwardSpeed() const {
    // Checked before the source, so the forced speed ignores multiplier and bonus and works with
    // no source; the minus sign makes a positive setting run backwards.
    if (_slideDownMode) {
        return -_slideDownSpeed;
    }
    // The bonus is added after scaling: 4 times 1.5 plus 2 gives 8.
    return _params ? _params->ForwardSpeed() * SpeedMultiplication + SpeedSlidingBonus : 0.0f;
}

float CustomStickyMovementParameters::ForwardClimbSpeed() const {
    if (_slideDownMode) {
        return -_slideDownSpeed;
    }
    return _params ? _params->ForwardClimbSpeed() * SpeedMultiplication + SpeedSlidingBonus : 0.0f;
}

float CustomStickyMovementParameters::BaseJumpSpeed() const {
    return _params ? _params->BaseJumpSpeed() * JumpSpeedMultiplication : 0.0f;
}

float CustomStickyMovementParameters::WalkAcceleration() const {
    return _params ? _params->WalkAcceleration() : 0.0f;
}

float CustomStickyMovementParameters::ConstantSlideSpeed() const {
    return _params ? _params->ConstantSlideSpeed() : 0.0f;
}

float CustomStickyMovementParameters::DetachGrabAngle() const {
    return _params ? _params->DetachGrabAngle() : 0.0f;
}

float CustomStickyMovementParameters::DetachTime() const {
    return _params ? _params->DetachTime() : 0.0f;
}

glm::vec2 CustomStickyMovementParameters::Gravity() const {
    return _params ? _params->Gravity() : glm::vec2(0.0f);
}

}  // namespace clamber
