/*
 * Hands a rectangle to the shape sink as a four-cornered polygon.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/data/FieldBinder.h"

namespace engine {

void BoxCollider2D::SetSize(glm::vec2 value) {
    _size = value;
    ShapeChanged();
}

void BoxCollider2D::Bind(FieldBinder& binder) {
    Collider2D::Bind(binder);
    binder.Field("_size", _size);
}

void BoxCollider2D::BuildShapes(const Affine2& toBody, ShapeSink& sink) const {
    // Size 2 by 1 with no offset runs from (-1, -0.5) to (1, 0.5). Each corner is mapped
    // separately, so shear carries over.
    glm::vec2 half = _size * 0.5f;
    glm::vec2 corners[4] = {
        toBody.Apply(offset() + glm::vec2(-half.x, -half.y)), toBody.Apply(offset() + glm::vec2(half.x, -half.y)),
        toBody.Apply(offset() + glm::vec2(half.x, half.y)), toBody.Apply(offset() + glm::vec2(-half.x, half.y))};
    sink.AddPolygon(corners);
}

}  // namespace engine
