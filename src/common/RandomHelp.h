#pragma once

#include <cstdint>
#include <random>

#include "engine/core/Random.h"

namespace clamber {

// Random choices on the engine's generator, so a seeded run repeats them.
struct RandomHelp {
    // -1 or +1, evenly.
    static int32_t Sign() {
        return std::uniform_int_distribution<int32_t>(0, 1)(engine::Random::Generator()) == 0 ? -1 : 1;
    }

    // Uniform in [0, 1], both ends possible.
    static float UnitClosed() {
        constexpr uint32_t kSteps = 1u << 24;  // a float's mantissa
        uint32_t k = std::uniform_int_distribution<uint32_t>(0, kSteps)(engine::Random::Generator());
        return static_cast<float>(k) / static_cast<float>(kSteps);
    }
};

}  // namespace clamber
