#pragma once

#include <array>
#include <cstdint>
#include <span>

#include <glm/vec2.hpp>

namespace engine {

// The convex outline Box2D would keep of a polygon's corners: corners closer than Box2D's weld distance merged,
// corners inside the hull or on its edges dropped, the rest counter-clockwise starting from the lowest x (then
// lowest y). Box2D aborts on a polygon it can't hull, so a shape is only made from a hull that isn't empty.
struct ConvexHull {
    // Box2D's limit on a polygon's corners (b2_maxPolygonVertices).
    static constexpr size_t kMaxCorners = 8;

    std::array<glm::vec2, kMaxCorners> corners{};
    int32_t count = 0;  // 0: no polygon (fewer than three corners apart, no area, or bad input)

    // Empty for more than kMaxCorners points, for any non-finite point and for a sliver of (almost) no area.
    static ConvexHull Of(std::span<const glm::vec2> points);

    bool empty() const { return count == 0; }
    std::span<const glm::vec2> Corners() const { return std::span<const glm::vec2>(corners).first(count); }
};

}  // namespace engine
