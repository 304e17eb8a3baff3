/*
 * Stores a hue and passes it to whichever of the two renderers is set. Bind and Setup only store
 * their values, so renderers assigned through Setup get the hue at the next SetCurrentHue.
 */
#include "ui/framework/HueShiftMaterial.h"

#include "engine/data/FieldBinder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace clamber {

void HueShiftMaterial::Bind(engine::FieldBinder& binder) {
    binder.Field("_renderer", _renderer);
    binder.Field("_spriteShapeRenderer", _spriteShapeRenderer);
    binder.Field("_currentHue", _currentHue);
}

void HueShiftMaterial::Setup(engine::SpriteRenderer* renderer, engine::MeshRenderer* spriteShapeRenderer) {
    _renderer = renderer;
    _spriteShapeRenderer = spriteShapeRenderer;
}

void HueShiftMaterial::SetCurrentHue(float degrees) {
    // Stored even when no renderer is set, and not wrapped: 370 is kept and passed on as 370.
    _currentHue = degrees;
    if (_renderer != nullptr) {
        _renderer->SetHue(degrees);
    }
    if (_spriteShapeRenderer != nullptr) {
        _spriteShapeRenderer->SetHue(degrees);
    }
}

}  // namespace clamber
