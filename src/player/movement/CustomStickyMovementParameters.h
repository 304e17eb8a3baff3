#pragma once

#include <memory>

#include "common/IStickyMovementParams.h"

namespace clamber {

// The player's layered parameter set: the source in force is a modifier zone's set if any, else the held
// surface's, else the player's base set; speed and jump multipliers, a sliding bonus and a forced slide-down
// mode apply on top. Before any source is given every value reads as zero.
class CustomStickyMovementParameters : public IStickyMovementParams {
public:
    using Source = std::shared_ptr<const IStickyMovementParams>;

    void SetBaseFrom(Source set);
    void SetBaseGroundFrom(Source set);
    void SetBaseModifierFrom(Source set);
    void SetSlideDownMode(bool state, float speed);

    float ForwardSpeed() const override;
    float ForwardClimbSpeed() const override;
    float WalkAcceleration() const override;
    float BaseJumpSpeed() const override;
    float ConstantSlideSpeed() const override;
    float DetachGrabAngle() const override;
    float DetachTime() const override;
    glm::vec2 Gravity() const override;

    float SpeedMultiplication = 1.0f;
    float SpeedSlidingBonus = 0.0f;
    float JumpSpeedMultiplication = 1.0f;

    const Source& Current() const { return _params; }

private:
    void UpdateCurrent();

    Source _params;
    Source _ground;
    Source _base;
    Source _modifier;
    bool _slideDownMode = false;
    float _slideDownSpeed = 0.0f;
};

}  // namespace clamber
