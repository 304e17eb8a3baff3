#include "player/PlayerParameters.h"

#include <cmath>

#include "engine/data/FieldBinder.h"

namespace clamber {

SurfaceMovementType PlayerParameters::GetMovementType(float angle) const {
    if (std::isnan(angle)) {
        return SurfaceMovementType::Walk;
    }
    if (angle < 0.0f) {
        angle += 360.0f;
    }
    if (angle < _climbStartAngle) {
        return SurfaceMovementType::Walk;
    }
    if (angle < _fallStartAngle) {
        return SurfaceMovementType::Climb;
    }
    if (angle < _slideStartAngle) {
        return SurfaceMovementType::Fall;
    }
    if (angle < _walkStartAngle) {
        return SurfaceMovementType::Slide;
    }
    return SurfaceMovementType::Walk;
}

void PlayerParameters::Bind(engine::FieldBinder& binder) {
    binder.Field("_climbStartAngle", _climbStartAngle);
    binder.Field("_fallStartAngle", _fallStartAngle);
    binder.Field("_slideStartAngle", _slideStartAngle);
    binder.Field("_walkStartAngle", _walkStartAngle);
    binder.Field("_detachStartAngle", _detachStartAngle);
    binder.Field("_detachEndAngle", _detachEndAngle);
}

}  // namespace clamber
