#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// A simple polygon through `points` (local frame, offset added), convex or not: a convex one of up to eight
// corners is one shape, any other is cut into triangles.
class PolygonCollider2D : public Collider2D {
public:
    PolygonCollider2D();

    const std::vector<glm::vec2>& points() const { return _points; }
    void SetPoints(std::vector<glm::vec2> points);

    void BuildShapes(const Affine2& toBody, ShapeSink& sink) const override;
    void Bind(FieldBinder& binder) override;

private:
    std::vector<glm::vec2> _points;
};

}  // namespace engine
