#include "engine/render/HueRotation.h"

#include <SDL.h>

#include <cmath>

namespace engine {

HueRotation::HueRotation(float degrees) {
    // Rodrigues' rotation about the unit grey axis k = (1, 1, 1) / √3:
    // R = cos θ · I + (1 − cos θ) · k kᵀ + sin θ · [k]×, with k kᵀ = 1/3 everywhere.
    const double radians = static_cast<double>(std::isfinite(degrees) ? std::fmod(degrees, 360.0f) : 0.0f) *
                           3.14159265358979323846 / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians) / std::sqrt(3.0);
    const double shared = (1.0 - c) / 3.0;
    const double cross[9] = {0, -1, 1, 1, 0, -1, -1, 1, 0};
    for (int i = 0; i < 9; ++i) {
        const double diagonal = i % 4 == 0 ? c : 0.0;
        _m[static_cast<size_t>(i)] = static_cast<int32_t>(std::lround((diagonal + shared + s * cross[i]) * 256.0));
    }
    // Each row sums to exactly one, so that greys come out as they went in despite the rounding.
    for (size_t row = 0; row < 3; ++row) {
        int32_t& diagonal = _m[row * 4];
        diagonal = 256 - (_m[row * 3] + _m[row * 3 + 1] + _m[row * 3 + 2] - diagonal);
    }
}

bool HueRotation::IsNone(float degrees) {
    return !std::isfinite(degrees) || std::fmod(degrees, 360.0f) == 0.0f;
}

int HueRotation::WholeDegrees(float degrees) {
    if (!std::isfinite(degrees)) {
        return 0;
    }
    const int whole = static_cast<int>(std::lround(std::fmod(degrees, 360.0f)));
    return (whole % 360 + 360) % 360;
}

bool HueRotation::TurnSurface(SDL_Surface& surface) const {
    if (surface.format->format != SDL_PIXELFORMAT_ARGB8888) {
        return false;
    }
    const bool locked = SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) == 0;
    for (int y = 0; y < surface.h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            row[x] = TurnStraight(row[x]);
        }
    }
    if (locked) {
        SDL_UnlockSurface(&surface);
    }
    return true;
}

}  // namespace engine
