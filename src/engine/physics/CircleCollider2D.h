#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A circle of `radius` around the offset; a non-uniform scale stretches it by its larger factor.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return _radius; }
    void SetRadius(float value);

    void BuildShapes(const Affine2& toBody, ShapeSink& sink) const override;
    void Bind(FieldBinder& binder) override;

private:
    float _radius = 0.5f;
};

}  // namespace engine
