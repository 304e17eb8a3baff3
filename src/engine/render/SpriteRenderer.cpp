#include "engine/render/SpriteRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/data/FieldBinder.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Image.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderGeometry.h"

namespace engine {

void SpriteRenderer::Bind(FieldBinder& binder) {
    Renderer::Bind(binder);
    binder.Field("_sprite", _sprite);
    binder.Field("_color", _color);
    binder.Field("_flipX", _flipX);
    binder.Field("_flipY", _flipY);
    binder.Field("_pivot", _pivot);
    binder.Field("_size", _size);
}

glm::vec2 SpriteRenderer::size() const {
    if (_size.x != 0 || _size.y != 0 || _sprite == nullptr) {
        return _size;
    }
    return glm::vec2(_sprite->size()) / kPixelsPerUnit;
}

void SpriteRenderer::Render(RenderContext& context) {
    if (_sprite == nullptr || _color.a <= 0) {
        return;
    }
    glm::vec2 extent = size();
    glm::vec2 low = -_pivot * extent;
    glm::vec2 high = (glm::vec2(1.0f) - _pivot) * extent;
    const glm::mat4& world = transform().localToWorldMatrix();
    glm::vec2 corners[4] = {context.ToScreen(world, {low.x, high.y}), context.ToScreen(world, {high.x, high.y}),
                            context.ToScreen(world, {high.x, low.y}), context.ToScreen(world, {low.x, low.y})};
    if (!OnScreen(corners, 4, context.screen)) {
        return;
    }
    glm::vec2 drawn{glm::distance(corners[0], corners[1]), glm::distance(corners[0], corners[3])};
    // Upright (not turned in the plane): a plain copy. A turn about y that mirrors shows as a flip.
    constexpr float kUpright = 1e-3f;
    glm::vec2 across = corners[1] - corners[0];
    glm::vec2 down = corners[3] - corners[0];
    if (std::abs(across.y) < kUpright && std::abs(down.x) < kUpright) {
        glm::vec2 topLeft = glm::min(corners[0], corners[2]);
        glm::vec2 bottomRight = glm::max(corners[0], corners[2]);
        glm::ivec2 pixels = glm::ivec2(glm::round(bottomRight - topLeft));
        _steadyFrames = pixels == _drawnPixels ? _steadyFrames + 1 : 0;
        _drawnPixels = pixels;
        SDL_Texture* texture = nullptr;
        ScreenRect target{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
        if (_steadyFrames >= kSteadyFrames && pixels.x > 0 && pixels.y > 0 &&
            pixels.x <= GraphicsDevice::kLargestExact && pixels.y <= GraphicsDevice::kLargestExact) {
            texture = context.device.ExactImageTexture(*_sprite, pixels);
            target = {std::round(topLeft.x), std::round(topLeft.y), static_cast<float>(pixels.x),
                      static_cast<float>(pixels.y)};
        } else {
            texture = context.device.ImageTexture(*_sprite, drawn);
        }
        if (texture != nullptr) {
            context.device.DrawTexture(texture, target, _flipX != (across.x < 0), _flipY != (down.y < 0), _color);
        }
        return;
    }
    _steadyFrames = 0;
    SDL_Texture* texture = context.device.ImageTexture(*_sprite, drawn);
    if (texture == nullptr) {
        return;
    }
    float u0 = _flipX ? 1.0f : 0.0f;
    float v0 = _flipY ? 1.0f : 0.0f;
    glm::vec2 uvs[4] = {{u0, v0}, {1 - u0, v0}, {1 - u0, 1 - v0}, {u0, 1 - v0}};
    DrawQuad(context.device, texture, corners, uvs, _color);
}

}  // namespace engine
