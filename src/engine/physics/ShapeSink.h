#pragma once

#include <span>

#include <glm/vec2.hpp>

namespace engine {

// Receives a collider's shapes, already placed in the frame of the body they belong to.
class ShapeSink {
public:
    virtual ~ShapeSink() = default;
    virtual void AddCircle(glm::vec2 centre, float radius) = 0;
    // A convex polygon of at most eight corners, in either winding.
    virtual void AddPolygon(std::span<const glm::vec2> corners) = 0;
    // A segment that collides on both sides.
    virtual void AddEdge(glm::vec2 a, glm::vec2 b) = 0;
};

}  // namespace engine
