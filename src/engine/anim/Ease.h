#pragma once

#include <span>

#include "engine/data/EnumNames.h"

namespace engine {

// Easing curves: progress 0…1 in, eased progress out (0 at 0 and 1 at 1; Back and Elastic overshoot between).
// Tweens default to OutQuad: fast start, gentle arrival.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

constexpr Ease kDefaultEase = Ease::OutQuad;

float Evaluate(Ease ease, float t);

std::span<const EnumName> EnumNames(Ease);

}  // namespace engine
