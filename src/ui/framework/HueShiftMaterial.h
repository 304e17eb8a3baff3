#pragma once

#include "engine/core/Component.h"

namespace engine {
class MeshRenderer;
class SpriteRenderer;
}  // namespace engine

namespace clamber {

// Recolours a skin or a card by turning the hue of its renderers (degrees round the colour wheel): the sprite
// and, where there is one, the mesh drawn along a shape. Setting CurrentHue turns both; the designer's
// `_currentHue` is only the stored value, shown once code sets it.
class HueShiftMaterial : public engine::Component {
public:
    void Bind(engine::FieldBinder& binder) override;

    // Set in code where no scene file wires the renderers.
    void Setup(engine::SpriteRenderer* renderer, engine::MeshRenderer* spriteShapeRenderer);

    float CurrentHue() const { return _currentHue; }
    void SetCurrentHue(float degrees);

private:
    engine::SpriteRenderer* _renderer = nullptr;
    engine::MeshRenderer* _spriteShapeRenderer = nullptr;
    float _currentHue = 0;
};

}  // namespace clamber
