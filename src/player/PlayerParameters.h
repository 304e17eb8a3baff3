#pragma once

#include "engine/data/DataAsset.h"

namespace clamber {

// The player's angle thresholds, in degrees of the ground angle measured along the run (0 on a floor, 90 up a
// wall, 180 along a ceiling, 270 straight down). From 0 the ground is walked up to `_climbStartAngle`, climbed up
// to `_fallStartAngle`, fallen off up to `_slideStartAngle`, slid down up to `_walkStartAngle` and walked again
// from there. Landing at an angle from `_detachStartAngle` to `_detachEndAngle` (both included) lets go.
class PlayerParameters : public engine::DataAsset {
public:
    struct Values {
        float climbStartAngle = 45.0f;
        float fallStartAngle = 270.0f;
        float slideStartAngle = 295.0f;
        float walkStartAngle = 315.0f;
        float detachStartAngle = 200.0f;
        float detachEndAngle = 270.0f;
    };

    PlayerParameters() = default;
    // Throws GameError for thresholds out of order, as a loaded asset does.
    explicit PlayerParameters(const Values& values);

    float ClimbStartAngle() const { return _climbStartAngle; }
    float FallStartAngle() const { return _fallStartAngle; }
    float SlideStartAngle() const { return _slideStartAngle; }
    float WalkStartAngle() const { return _walkStartAngle; }
    float DetachStartAngle() const { return _detachStartAngle; }
    float DetachEndAngle() const { return _detachEndAngle; }

    void Bind(engine::FieldBinder& binder) override;
    // Refuses thresholds above 360 or below the one before them, naming both values.
    void OnLoaded() override;

private:
    float _climbStartAngle = 45.0f;
    float _fallStartAngle = 270.0f;
    float _slideStartAngle = 295.0f;
    float _walkStartAngle = 315.0f;
    float _detachStartAngle = 200.0f;
    float _detachEndAngle = 270.0f;
};

}  // namespace clamber
