#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/TextBlock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

class Font;
class Image;

// Text in a canvas, drawn into its rectangle: UTF-8 with "\n" line breaks and inline icons ("<sprite=0>" the
// coin, "<sprite=1>" the star). Sizes are canvas units. Its natural width is the unwrapped text's, its natural
// height that of the text wrapped to the width it was given, so content size fitters can grow a box with it.
// Without a font of its own it uses the UI's default font.
class Text : public Graphic, public ILayoutElement {
public:
    void Bind(FieldBinder& binder) override;

    const std::string& text() const { return _text; }
    void SetText(std::string value) { _text = std::move(value); }
    const std::shared_ptr<Font>& font() const { return _font; }
    void SetFont(std::shared_ptr<Font> font) { _font = std::move(font); }
    float fontSize() const { return _fontSize; }
    void SetFontSize(float value) { _fontSize = value; }
    HorizontalAlignment horizontalAlignment() const { return _horizontalAlignment; }
    VerticalAlignment verticalAlignment() const { return _verticalAlignment; }
    void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
        _horizontalAlignment = horizontal;
        _verticalAlignment = vertical;
    }
    bool wrap() const { return _wrap; }
    void SetWrap(bool value) { _wrap = value; }
    bool bestFit() const { return _bestFit; }
    void SetBestFit(bool value) { _bestFit = value; }

    LayoutSizes LayoutSizesAlong(int axis) override;
    void Draw(const UiDrawContext& context) override;

    // The size the text takes at its font size, wrapped to `maxWidth` (0: not wrapped), in canvas units.
    glm::vec2 Measure(float maxWidth);

    // The font of texts without one. Set by the application at start-up; a text without any font draws nothing.
    static void SetDefaultFont(std::shared_ptr<Font> font);
    static const std::shared_ptr<Font>& defaultFont();

private:
    Font* EffectiveFont() const;

    std::string _text;
    std::shared_ptr<Font> _font;
    float _fontSize = 32;
    HorizontalAlignment _horizontalAlignment = HorizontalAlignment::Center;
    VerticalAlignment _verticalAlignment = VerticalAlignment::Middle;
    bool _wrap = true;
    bool _bestFit = false;
    float _minSize = 10;
    float _lineSpacing = 1;
    std::vector<std::shared_ptr<Image>> _icons;

    // The last measurement, reused while nothing it depends on changed (layout asks every pass).
    struct Measured {
        std::string text;
        const Font* font = nullptr;
        float size = 0;
        float maxWidth = -1;
        float lineSpacing = 0;
        glm::vec2 result{0.0f};
    };
    Measured _measured[2];
    TextBlock _block;
};

}  // namespace engine
