#pragma once

#include <cstdint>
#include <random>

#include <glm/vec2.hpp>

namespace engine {

// The engine-wide random generator. Seed it (`--seed`) for a run that repeats exactly.
class Random {
public:
    // The seed of a run that names none (the generator's own default).
    static constexpr uint32_t kDefaultSeed = 5489u;

    static void InitState(uint32_t seed) { Generator().seed(seed); }
    // A float in [0, 1].
    static float value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(Generator()); }
    // A float in [min, max].
    static float Range(float min, float max) { return min + (max - min) * value(); }
    // An int in [min, max); min when the range is empty.
    static int32_t Range(int32_t min, int32_t max) {
        if (max <= min) {
            return min;
        }
        return std::uniform_int_distribution<int32_t>(min, max - 1)(Generator());
    }
    static glm::vec2 insideUnitCircle();

    static std::mt19937& Generator() {
        static std::mt19937 generator(kDefaultSeed);
        return generator;
    }
};

}  // namespace engine
