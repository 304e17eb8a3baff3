#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/data/Color.h"

// Pixel arithmetic of the software drawing paths, on premultiplied ARGB8888, two channels per multiply where
// it can.
namespace engine::premultiplied {

inline constexpr uint32_t kLowLanes = 0x00FF00FFu;  // blue and red of ARGB8888; shifted down by 8: green and alpha

// A tint as multipliers of premultiplied channels, 0…256 (256 leaves a channel as it is).
struct Multipliers {
    uint32_t r, g, b, a;
    bool none() const { return r == 256 && g == 256 && b == 256 && a == 256; }
};

inline Multipliers ToMultipliers(const Color& tint) {
    auto scale = [](float value) { return static_cast<uint32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 256.0f)); };
    float alpha = std::clamp(tint.a, 0.0f, 1.0f);
    return {scale(tint.r * alpha), scale(tint.g * alpha), scale(tint.b * alpha), scale(alpha)};
}

// `a` towards `b` by f/256.
inline uint32_t Mix(uint32_t a, uint32_t b, uint32_t f) {
    uint32_t low = (((a & kLowLanes) * (256 - f) + (b & kLowLanes) * f) >> 8) & kLowLanes;
    uint32_t high = (((a >> 8) & kLowLanes) * (256 - f) + ((b >> 8) & kLowLanes) * f) & ~kLowLanes;
    return low | high;
}

inline uint32_t Multiply(uint32_t pixel, const Multipliers& m) {
    uint32_t a = ((pixel >> 24) * m.a) >> 8;
    uint32_t r = (((pixel >> 16) & 0xFF) * m.r) >> 8;
    uint32_t g = (((pixel >> 8) & 0xFF) * m.g) >> 8;
    uint32_t b = ((pixel & 0xFF) * m.b) >> 8;
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// `pixel` over `below`.
inline uint32_t Over(uint32_t pixel, uint32_t below) {
    uint32_t alpha = pixel >> 24;
    uint32_t keep = 256 - (alpha + (alpha >> 7));
    uint32_t low = (((below & kLowLanes) * keep) >> 8) & kLowLanes;
    uint32_t high = (((below >> 8) & kLowLanes) * keep) & ~kLowLanes;
    return pixel + (low | high);
}

// `pixel` written over the target's pixel at `at`: stored when opaque, blended when partly clear.
inline void Put(uint32_t* at, uint32_t pixel) {
    const uint32_t alpha = pixel >> 24;
    if (alpha == 255) {
        *at = pixel;
    } else if (alpha != 0) {
        *at = Over(pixel, *at);
    }
}

}  // namespace engine::premultiplied
