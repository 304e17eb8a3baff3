#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/data/Color.h"
#include "engine/render/IHasAlpha.h"
#include "engine/render/IHasTextureOffset.h"
#include "engine/render/Renderer.h"

namespace engine {

class Image;

// An image on a quad in the object's plane. Its size is in world units; a zero size takes the image's
// natural size at kPixelsPerUnit. The pivot (0…1 of the size) sits at the object's position. The image may be
// drawn shifted (textureOffset, wrapping round) and with its hue turned (degrees round the colour wheel, before
// the tint: skins in other colours).
class SpriteRenderer : public Renderer, public IHasAlpha, public IHasTextureOffset {
public:
    static constexpr float kPixelsPerUnit = 100.0f;

    void Bind(FieldBinder& binder) override;
    void Render(RenderContext& context) override;

    const std::shared_ptr<Image>& sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Image> image) { _sprite = std::move(image); }
    const Color& color() const { return _color; }
    void SetColor(const Color& value) { _color = value; }
    float alpha() const override { return _color.a; }
    void SetAlpha(float value) override { _color.a = value; }
    bool flipX() const { return _flipX; }
    void SetFlipX(bool value) { _flipX = value; }
    bool flipY() const { return _flipY; }
    void SetFlipY(bool value) { _flipY = value; }
    glm::vec2 pivot() const { return _pivot; }
    void SetPivot(glm::vec2 value) { _pivot = value; }
    glm::vec2 textureOffset() const override { return _textureOffset; }
    void SetTextureOffset(glm::vec2 value) override { _textureOffset = value; }
    float hue() const { return _hue; }
    void SetHue(float degrees) { _hue = degrees; }
    // The drawn size in world units (natural size when not set).
    glm::vec2 size() const;
    void SetSize(glm::vec2 value) { _size = value; }

private:
    std::shared_ptr<Image> _sprite;
    Color _color = Color::White();
    bool _flipX = false;
    bool _flipY = false;
    glm::vec2 _pivot{0.5f, 0.5f};
    glm::vec2 _size{0.0f};
    glm::vec2 _textureOffset{0.0f};
    float _hue = 0;

    // Art drawn upright at one pixel size for kSteadyFrames gets a texture of exactly that size: copied
    // without scaling, it is both sharper and much cheaper for the software renderer.
    static constexpr int32_t kSteadyFrames = 30;
    glm::ivec2 _drawnPixels{0};
    int32_t _steadyFrames = 0;
};

}  // namespace engine
