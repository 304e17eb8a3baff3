#pragma once

#include <algorithm>
#include <cstdint>
#include <random>

#include "engine/core/Random.h"
#include "engine/data/FieldBinder.h"

namespace clamber {

// A designer-set span of whole numbers to draw from, both ends included.
struct IntRange {
    int32_t _min = 0;
    int32_t _max = 0;

    int32_t Min() const { return _min; }
    int32_t Max() const { return _max; }
    // Ends given the wrong way round still mean the numbers between them.
    int32_t Randomized() const {
        return std::uniform_int_distribution<int32_t>(std::min(_min, _max),
                                                      std::max(_min, _max))(engine::Random::Generator());
    }

    void Bind(engine::FieldBinder& binder) {
        binder.Field("_min", _min);
        binder.Field("_max", _max);
    }
};

}  // namespace clamber
