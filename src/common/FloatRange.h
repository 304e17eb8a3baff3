#pragma once

#include "common/RandomHelp.h"
#include "engine/data/FieldBinder.h"

namespace clamber {

// A designer-set span of floats to draw from.
struct FloatRange {
    float _min = 0.0f;
    float _max = 0.0f;

    float Min() const { return _min; }
    float Max() const { return _max; }
    // Uniform between the ends, both possible.
    float Randomized() const {
        float t = RandomHelp::UnitClosed();
        return t >= 1.0f ? _max : _min + (_max - _min) * t;  // the far end exactly, not a rounding of it
    }
    // A Randomized value with a random sign, drawn after it.
    float RandomizedRandomSign() const {
        float value = Randomized();
        return value * static_cast<float>(RandomHelp::Sign());
    }

    void Bind(engine::FieldBinder& binder) {
        binder.Field("_min", _min);
        binder.Field("_max", _max);
    }
};

}  // namespace clamber
