#pragma once

#include <glm/vec2.hpp>

#include "engine/data/FieldBinder.h"

namespace clamber {

// One anchor of a spline; the tangents are handle offsets from Position, in the controller's local frame.
struct Spline2dPoint {
    glm::vec2 Position{0.0f};
    glm::vec2 LeftTangent{0.0f};
    glm::vec2 RightTangent{0.0f};

    void Bind(engine::FieldBinder& binder) {
        binder.Field("Position", Position);
        binder.Field("LeftTangent", LeftTangent);
        binder.Field("RightTangent", RightTangent);
    }

    friend bool operator==(const Spline2dPoint&, const Spline2dPoint&) = default;
};

}  // namespace clamber
