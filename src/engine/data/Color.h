/*
 * Holds a colour as four floats, opaque white unless set, which converts to a glm vector and
 * compares channels exactly.
 */
#pragma once

#include <glm/vec4.hpp>

namespace engine {

// Linear 0..1 RGBA.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    glm::vec4 ToVec4() const { return {r, g, b, a}; }
    bool operator==(const Color&) const = default;
};

}  // namespace engine
