#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle of `size` centred on the offset, turned and scaled with its object.
class BoxCollider2D : public Collider2D {
public:
    glm::vec2 size() const { return _size; }
    void SetSize(glm::vec2 value);

    void BuildShapes(const Affine2& toBody, ShapeSink& sink) const override;
    void Bind(FieldBinder& binder) override;

private:
    glm::vec2 _size{1.0f, 1.0f};
};

}  // namespace engine
