#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/data/Color.h"
#include "engine/render/IHasAlpha.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextBlock.h"

namespace engine {

class Font;
class Image;

// Text in the world: a box of `_width` × `_height` world units around the object's position (a zero width
// doesn't wrap and grows with the text), aligned inside it. Sizes are in world units and scale with the
// object. Text renders again only when it or its size on screen changes.
class TextRenderer : public Renderer, public IHasAlpha {
public:
    void Bind(FieldBinder& binder) override;
    void Render(RenderContext& context) override;

    const std::string& text() const { return _text; }
    void SetText(std::string value) { _text = std::move(value); }
    const Color& color() const { return _color; }
    void SetColor(const Color& value) { _color = value; }
    float alpha() const override { return _color.a; }
    void SetAlpha(float value) override { _color.a = value; }
    float fontSize() const { return _fontSize; }
    void SetFontSize(float worldUnits) { _fontSize = worldUnits; }
    void SetFont(std::shared_ptr<Font> font) { _font = std::move(font); }
    void SetBox(glm::vec2 worldSize) { _width = worldSize.x, _height = worldSize.y; }
    void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
        _horizontal = horizontal, _vertical = vertical;
    }

private:
    std::string _text;
    std::shared_ptr<Font> _font;
    float _fontSize = 0.5f;
    Color _color = Color::White();
    HorizontalAlignment _horizontal = HorizontalAlignment::Center;
    VerticalAlignment _vertical = VerticalAlignment::Middle;
    float _width = 0;
    float _height = 0;
    bool _bestFit = false;
    float _minFontSize = 0.1f;
    float _lineSpacing = 1.0f;
    std::vector<std::shared_ptr<Image>> _icons;
    TextBlock _block;
};

}  // namespace engine
