/*
 * Turns a list of points into a chain of edges and calls for a rebuild when the list is replaced.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/data/FieldBinder.h"

namespace engine {

EdgeCollider2D::EdgeCollider2D() : _points{{-0.5f, 0.0f}, {0.5f, 0.0f}} {}

void EdgeCollider2D::SetPoints(std::vector<glm::vec2> points) {
    _points = std::move(points);
    ShapeChanged();
}

void EdgeCollider2D::Bind(FieldBinder& binder) {
    Collider2D::Bind(binder);
    binder.Field("_points", _points);
}

void EdgeCollider2D::BuildShapes(const Affine2& toBody, ShapeSink& sink) const {
    // Starting at 1 means zero or one point adds nothing; three points add two edges.
    for (size_t i = 1; i < _points.size(); ++i) {
        sink.AddEdge(toBody.Apply(_points[i - 1] + offset()), toBody.Apply(_points[i] + offset()));
    }
}

}  // namespace engine
