/*
 * Sorts a ground angle into walk, climb, fall or slide by comparing it with four rising
 * thresholds. The comparisons run from the lowest up and stop at the first match, so they rely on
 * the order that OnLoaded enforces once the values are bound.
 */
#include "player/PlayerParameters.h"

#include <cmath>
#include <iterator>

#include <fmt/format.h>

#include "engine/core/GameError.h"
#include "engine/data/FieldBinder.h"

namespace clamber {

SurfaceMovementType PlayerParameters::GetMovementType(float angle) const {
    if (std::isnan(angle)) {
        return SurfaceMovementType::Walk;
    }
    // Brings a negative angle onto the 0 to 360 scale of the thresholds: with the defaults, -80
    // becomes 280, which is Fall.
    if (angle < 0.0f) {
        angle += 360.0f;
    }
    // A start angle belongs to its own band, so exactly 45 is already Climb by default. Two equal
    // thresholds leave the band between them empty.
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
    // The last stretch before 360 is nearly flat floor again, so it joins the walk band that
    // starts at 0.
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

void PlayerParameters::OnLoaded() {
    struct Threshold {
        const char* name;
        float value;
    };
    const Threshold thresholds[] = {{"_climbStartAngle", _climbStartAngle},
                                    {"_fallStartAngle", _fallStartAngle},
                                    {"_slideStartAngle", _slideStartAngle},
                                    {"_walkStartAngle", _walkStartAngle}};
    for (size_t i = 0; i < std::size(thresholds); ++i) {
        const Threshold& threshold = thresholds[i];
        // Written as a negated comparison so that NaN, which fails every comparison, is refused as
        // well.
        if (!(threshold.value <= 360.0f)) {
            throw engine::GameError(
                fmt::format("PlayerParameters.{} ({}) is above 360", threshold.name, threshold.value));
        }
        // The first threshold has none before it to compare with. Equal neighbours pass.
        if (i > 0 && !(threshold.value >= thresholds[i - 1].value)) {
            throw engine::GameError(fmt::format(
                "PlayerParameters.{} ({}) is below {} ({}): the angles go climb, fall, slide, walk, each at least "
                "the one before",
                threshold.name, threshold.value, thresholds[i - 1].name, thresholds[i - 1].value));
        }
    }
}

}  // namespace clamber
