/*
 * Holds eight movement values and hands them out through the IStickyMovementParams getters. A set
 * takes its values from the member defaults, from a Values struct or from Bind; it has no setters.
 */
#pragma once

#include <glm/vec2.hpp>

#include "common/IStickyMovementParams.h"
#include "engine/data/DataAsset.h"

namespace clamber {

// One complete movement parameter set, as a designer asset.
class StickyMovementParams : public engine::DataAsset, public IStickyMovementParams {
public:
    // Named fields let a caller set a few values and leave the rest at their defaults, instead of
    // passing eight arguments in the right order.
    struct Values {
        float forwardSpeed = 0.0f;
        float forwardClimbSpeed = 0.0f;
        float walkAcceleration = 0.0f;
        float baseJumpSpeed = 0.0f;
        float constantSlideSpeed = 0.0f;
        float detachGrabAngle = 0.0f;
        float detachTime = 0.0f;
        glm::vec2 gravity{0.0f, -10.0f};
    };

    StickyMovementParams() = default;
    explicit StickyMovementParams(const Values& values);

    float ForwardSpeed() const override { return _forwardSpeed; }
    float ForwardClimbSpeed() const override { return _forwardClimbSpeed; }
    float WalkAcceleration() const override { return _walkAcceleration; }
    float BaseJumpSpeed() const override { return _baseJumpSpeed; }
    float ConstantSlideSpeed() const override { return _constantSlideSpeed; }
    float DetachGrabAngle() const override { return _detachGrabAngle; }
    float DetachTime() const override { return _detachTime; }
    glm::vec2 Gravity() const override { return _gravity; }

    void Bind(engine::FieldBinder& binder) override;

private:
    // These defaults repeat those in Values, so a default-built set equals one built from an
    // untouched Values: zeros, and gravity (0, -10). Change both together.
    float _forwardSpeed = 0.0f;
    float _forwardClimbSpeed = 0.0f;
    float _walkAcceleration = 0.0f;
    float _baseJumpSpeed = 0.0f;
    float _constantSlideSpeed = 0.0f;
    float _detachGrabAngle = 0.0f;
    float _detachTime = 0.0f;
    glm::vec2 _gravity{0.0f, -10.0f};
};

}  // namespace clamber
