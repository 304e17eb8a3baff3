/*
 * Turns a text component's world-unit settings into a pixel-sized TextBlock and a rectangle
 * centred on the object, then hands both to the device to draw. The block is filled anew on each
 * Render that has visible text, so setters need only change the fields.
 */
#include "engine/render/TextRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/data/FieldBinder.h"
#include "engine/render/Font.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Image.h"
#include "engine/render/RenderContext.h"

namespace engine {

void TextRenderer::Bind(FieldBinder& binder) {
    Renderer::Bind(binder);
    binder.Field("_text", _text);
    binder.Field("_font", _font);
    binder.Field("_fontSize", _fontSize);
    binder.Field("_color", _color);
    binder.Field("_horizontal", _horizontal);
    binder.Field("_vertical", _vertical);
    binder.Field("_width", _width);
    binder.Field("_height", _height);
    binder.Field("_bestFit", _bestFit);
    binder.Field("_minFontSize", _minFontSize);
    binder.Field("_lineSpacing", _lineSpacing);
    binder.Field("_icons", _icons);
}

void TextRenderer::Render(RenderContext& context) {
    if (_text.empty() || _color.a <= 0) {
        return;
    }
    glm::vec3 scale = transform().lossyScale();
    // The font follows the vertical scale alone: a scale of (2, 1) doubles the box's width but
    // leaves the letters as they are. Taking abs keeps sizes positive on a mirrored object.
    float unitPixels = context.pixelsPerUnit * std::abs(scale.y);
    glm::vec2 centre = context.ToScreen(transform().position());
    glm::vec2 box{_width * context.pixelsPerUnit * std::abs(scale.x), _height * unitPixels};
    // The block is reused so that its strings keep their storage from frame to frame.
    _block.text = _text;
    _block.font = _font;
    _block.size = std::round(_fontSize * unitPixels);
    _block.minSize = std::round(_minFontSize * unitPixels);
    _block.color = _color;
    _block.horizontal = _horizontal;
    _block.vertical = _vertical;
    _block.wrap = _width > 0;
    // Best fit needs both sides of the box, as a zero side gives nothing to fit into.
    _block.bestFit = _bestFit && _width > 0 && _height > 0;
    _block.lineSpacing = _lineSpacing;
    _block.icons = _icons;
    // Text under half a pixel high has been rounded to 0.
    if (_block.size < 1) {
        return;
    }
    context.device.DrawText(_block, ScreenRect{centre.x - box.x * 0.5f, centre.y - box.y * 0.5f, box.x, box.y});
}

}  // namespace engine
