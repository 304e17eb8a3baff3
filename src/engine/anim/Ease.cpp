/*
 * Turns linear progress into eased progress, with no state beyond constants. Evaluate clamps its
 * input and picks a curve. Most families are written once, as their "in" form, and Out and InOut
 * mirror that form to get the other two, so a change to an "in" curve changes the whole family.
 * Bounce is written as its "out" form instead, and InOutBack has a formula of its own.
 */
#include "engine/anim/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas of equal steepness, each shifted to its own stretch of t and raised so that
// neighbours meet at 1. For t = 0.5 the second applies: t becomes about -0.045, giving 0.0156 +
// 0.75 = 0.7656.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) {
        return n * t * t;
    }
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The first half is the curve at double speed and half height, the second its mirror image through
// (0.5, 0.5). InQuad at 0.75 gives 1 - 0.25 * 0.5 = 0.875.
float InOut(float t, float (*in)(float)) {
    return t < 0.5f ? in(t * 2) * 0.5f : 1 - in((1 - t) * 2) * 0.5f;
}

float InSine(float t) {
    return 1 - std::cos(t * kPi * 0.5f);
}
float InQuad(float t) {
    return t * t;
}
float InCubic(float t) {
    return t * t * t;
}
float InQuart(float t) {
    return t * t * t * t;
}
float InExpo(float t) {
    // The power alone would give 2^-10 at 0, a small jump at the start, so 0 is returned exactly.
    return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
}
float InBack(float t) {
    // Negative while t is below kBack / (kBack + 1), about 0.63: that is the pull back before the
    // move.
    return t * t * ((kBack + 1) * t - kBack);
}
float InElastic(float t) {
    // Both ends are returned exactly, as the damped sine isn't quite 0 at t = 0.
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0 : 1;
    }
    return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
}
float InBounce(float t) {
    return 1 - OutBounce(1 - t);
}
float Out(float t, float (*in)(float)) {
    return 1 - in(1 - t);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return InSine(t);
        case Ease::OutSine:
            return Out(t, InSine);
        case Ease::InOutSine:
            return InOut(t, InSine);
        case Ease::InQuad:
            return InQuad(t);
        case Ease::OutQuad:
            return Out(t, InQuad);
        case Ease::InOutQuad:
            return InOut(t, InQuad);
        case Ease::InCubic:
            return InCubic(t);
        case Ease::OutCubic:
            return Out(t, InCubic);
        case Ease::InOutCubic:
            return InOut(t, InCubic);
        case Ease::InQuart:
            return InQuart(t);
        case Ease::OutQuart:
            return Out(t, InQuart);
        case Ease::InOutQuart:
            return InOut(t, InQuart);
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return Out(t, InExpo);
        case Ease::InOutExpo:
            return InOut(t, InExpo);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return Out(t, InBack);
        case Ease::InOutBack: {
            // The in-out back uses a stronger overshoot, as the usual tables do.
            float s = kBackInOut;
            float u = t * 2;
            if (u < 1) {
                return 0.5f * (u * u * ((s + 1) * u - s));
            }
            // Now u runs from -1 to 0. At u = -1 the result is 0.5, which meets the first half,
            // and at u = 0 it is 1.
            u -= 2;
            return 0.5f * (u * u * ((s + 1) * u + s) + 2);
        }
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return Out(t, InElastic);
        case Ease::InOutElastic:
            return InOut(t, InElastic);
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(t, InBounce);
    }
    // Reached only when the value matches no enumerator: progress then stays linear.
    return t;
}

std::span<const EnumName> EnumNames(Ease) {
    // The numbers must follow the order of the Ease enumerators. Static storage keeps the returned
    // span valid after the call.
    static constexpr EnumName names[] = {
        {"Linear", 0},      {"InSine", 1},        {"OutSine", 2},     {"InOutSine", 3},  {"InQuad", 4},
        {"OutQuad", 5},     {"InOutQuad", 6},     {"InCubic", 7},     {"OutCubic", 8},   {"InOutCubic", 9},
        {"InQuart", 10},    {"OutQuart", 11},     {"InOutQuart", 12}, {"InExpo", 13},    {"OutExpo", 14},
        {"InOutExpo", 15},  {"InBack", 16},       {"OutBack", 17},    {"InOutBack", 18}, {"InElastic", 19},
        {"OutElastic", 20}, {"InOutElastic", 21}, {"InBounce", 22},   {"OutBounce", 23}, {"InOutBounce", 24},
    };
    return names;
}

}  // namespace engine
