#pragma once

#include <SDL_render.h>

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/data/Color.h"
#include "engine/render/IHasAlpha.h"
#include "engine/render/Renderer.h"

namespace engine {

class Image;
class MeshFilter;

// Draws the mesh of its object's MeshFilter: vertex colours times the tint, textured when it has a texture.
// Pixels are recomputed only when the mesh, the object or the view moved.
class MeshRenderer : public Renderer, public IHasAlpha {
public:
    void Bind(FieldBinder& binder) override;
    void Render(RenderContext& context) override;

    const Color& color() const { return _color; }
    void SetColor(const Color& value) { _color = value; }
    float alpha() const override { return _color.a; }
    void SetAlpha(float value) override { _color.a = value; }
    const std::shared_ptr<Image>& texture() const { return _texture; }
    void SetTexture(std::shared_ptr<Image> image) { _texture = std::move(image); }
    // Degrees the texture's colours turn round the colour wheel, before the vertex colours and the tint.
    float hue() const { return _hue; }
    void SetHue(float degrees) { _hue = degrees; }

private:
    bool Refresh(const MeshFilter& filter, const RenderContext& context);

    std::shared_ptr<Image> _texture;
    Color _color = Color::White();
    float _hue = 0;

    // What the cached vertices were computed for.
    uint64_t _meshVersion = 0;
    uint64_t _transformVersion = 0;
    glm::vec2 _eye{0.0f};
    float _pixelsPerUnit = 0;
    glm::ivec2 _screen{0};
    Color _bakedColor = Color::Clear();
    bool _broken = false;
    bool _meshChanged = false;
    glm::vec2 _extent{0.0f};  // pixel size of the mesh's bounds, for the texture's size step
    bool _visible = false;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine
