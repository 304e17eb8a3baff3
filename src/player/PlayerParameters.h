#pragma once

#include "engine/data/DataAsset.h"
#include "player/movement/SurfaceMovementType.h"

namespace clamber {

// The player's surface classification by ground angle (degrees along the travel direction: 0 floor, 90 up a
// wall, 180 ceiling, 270 straight down). Kept ordered on load: climb <= fall <= slide <= walk <= 360.
class PlayerParameters : public engine::DataAsset {
public:
    float ClimbStartAngle() const { return _climbStartAngle; }
    float FallStartAngle() const { return _fallStartAngle; }
    float SlideStartAngle() const { return _slideStartAngle; }
    float WalkStartAngle() const { return _walkStartAngle; }
    float DetachStartAngle() const { return _detachStartAngle; }
    float DetachEndAngle() const { return _detachEndAngle; }

    SurfaceMovementType GetMovementType(float angle) const;
    bool ShouldDetach(float angle) const { return _detachStartAngle <= angle && angle <= _detachEndAngle; }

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
