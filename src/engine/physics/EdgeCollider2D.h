#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// A polyline of segments through `points` (in the object's local frame, offset added); each segment collides
// and is hit by rays from both sides. Fewer than two points make no shape.
class EdgeCollider2D : public Collider2D {
public:
    EdgeCollider2D();

    const std::vector<glm::vec2>& points() const { return _points; }
    // Rebuilds the shapes at once if the collider is in the world.
    void SetPoints(std::vector<glm::vec2> points);
    size_t edgeCount() const { return _points.size() < 2 ? 0 : _points.size() - 1; }

    void BuildShapes(const Affine2& toBody, ShapeSink& sink) const override;
    void Bind(FieldBinder& binder) override;

private:
    std::vector<glm::vec2> _points;
};

}  // namespace engine
