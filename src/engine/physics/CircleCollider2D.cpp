/*
 * Hands a circle to the shape sink, its centre mapped into the body's frame.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/data/FieldBinder.h"

namespace engine {

void CircleCollider2D::SetRadius(float value) {
    _radius = value;
    ShapeChanged();
}

void CircleCollider2D::Bind(FieldBinder& binder) {
    Collider2D::Bind(binder);
    binder.Field("_radius", _radius);
}

void CircleCollider2D::BuildShapes(const Affine2& toBody, ShapeSink& sink) const {
    // Radius 0.5 under a scale of 2 by 3 becomes 1.5.
    sink.AddCircle(toBody.Apply(offset()), _radius * toBody.MaxScale());
}

}  // namespace engine
