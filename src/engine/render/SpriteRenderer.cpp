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
    binder.Field("_textureOffset", _textureOffset);
    binder.Field("_hue", _hue);
}

glm::vec2 SpriteRenderer::size() const {
    if (_size.x != 0 || _size.y != 0 || _sprite == nullptr) {
        return _size;
    }
    return glm::vec2(_sprite->size()) / kPixelsPerUnit;
}

void SpriteRenderer::Render(RenderContext& context) {
    if (_sprite == nullptr || !(_color.a > 0)) {
        return;
    }
    // The sprite as a texture quad anchored at the object's position, which is near the screen whenever any
    // of the sprite shows: a sprite far larger than the screen still lands to the pixel. Dropping z projects
    // a turn about y as a squash.
    const glm::mat4& world = transform().localToWorldMatrix();
    const glm::vec2 extent = size();
    const float ppu = context.pixelsPerUnit;
    TextureQuad quad;
    quad.anchor = context.ToScreen(glm::vec3(world[3]));
    quad.anchorUv = {_pivot.x, 1.0f - _pivot.y};
    quad.across = glm::vec2(world[0].x, -world[0].y) * (ppu * extent.x);
    quad.down = glm::vec2(-world[1].x, world[1].y) * (ppu * extent.y);
    glm::vec2 corners[4];
    for (int i = 0; i < 4; ++i) {
        glm::vec2 uv{i == 1 || i == 2 ? 1.0f : 0.0f, i >= 2 ? 1.0f : 0.0f};
        corners[i] = quad.anchor + quad.across * (uv.x - quad.anchorUv.x) + quad.down * (uv.y - quad.anchorUv.y);
    }
    if (!std::isfinite(corners[0].x + corners[0].y + corners[2].x + corners[2].y) ||
        !OnScreen(corners, 4, context.screen)) {
        return;
    }
    glm::vec2 drawn{glm::length(quad.across), glm::length(quad.down)};
    // The device's texture coordinates run down the image.
    const TextureEffects effects{{_textureOffset.x, -_textureOffset.y}, _hue};
    // Upright (not turned in the plane): a turn about y that mirrors shows as a flip.
    constexpr float kUpright = 1e-3f;
    const bool upright = std::abs(quad.across.y) < kUpright && std::abs(quad.down.x) < kUpright;
    const glm::vec2 box = glm::round(glm::abs(corners[2] - corners[0]));
    const float largest = static_cast<float>(GraphicsDevice::kLargestExact);
    const bool exactSize = upright && box.x <= largest && box.y <= largest;
    const glm::ivec2 pixels = exactSize ? glm::ivec2(box) : glm::ivec2(0);
    _steadyFrames = exactSize && pixels == _drawnPixels ? _steadyFrames + 1 : 0;
    _drawnPixels = pixels;
    if (_steadyFrames >= kSteadyFrames && pixels.x > 0 && pixels.y > 0) {
        // The copy covers the pixels whose centres are inside the quad, as a drawn quad does, so sprites
        // sharing an edge meet without a gap or an overlap; rounding its corner and its size apart would open
        // a column between neighbours now and then. As it moves, that may be a pixel more or less than its
        // texture, which is still copied (an edge column or row repeated or left out), not made again.
        const glm::vec2 topLeft = glm::ceil(glm::min(corners[0], corners[2]) - 0.5f);
        const glm::vec2 covered = glm::ceil(glm::max(corners[0], corners[2]) - 0.5f) - topLeft;
        SDL_Texture* texture =
            covered.x > 0 && covered.y > 0 ? context.device.ExactImageTexture(*_sprite, pixels) : nullptr;
        if (texture != nullptr) {
            ScreenRect target{topLeft.x, topLeft.y, covered.x, covered.y};
            context.device.DrawTexture(texture, target, _flipX != (quad.across.x < 0), _flipY != (quad.down.y < 0),
                                       _color, effects);
            return;
        }
        // Not made yet (or not at all): drawn scaled meanwhile.
    }
    SDL_Texture* texture = context.device.ImageTexture(*_sprite, drawn);
    if (texture == nullptr) {
        return;
    }
    if (_flipX) {
        quad.anchorUv.x = 1.0f - quad.anchorUv.x;
        quad.across = -quad.across;
    }
    if (_flipY) {
        quad.anchorUv.y = 1.0f - quad.anchorUv.y;
        quad.down = -quad.down;
    }
    context.device.DrawTextureQuad(texture, quad, _color, effects);
}

}  // namespace engine
