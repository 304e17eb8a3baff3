/*
 * Measures text for layout and fills a text block for the graphics device to draw. Both paths use
 * the text's own font or else one default shared by all texts, looked up at each call, so a new
 * default takes effect without touching the texts. Measuring works in canvas units and caches its
 * results; drawing converts sizes to pixels through the rectangle's bounds on screen.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/data/FieldBinder.h"
#include "engine/render/Font.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Image.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {
namespace {

std::shared_ptr<Font>& DefaultFont() {
    // Created on first use and empty until SetDefaultFont is called, so callers have to handle
    // null.
    static std::shared_ptr<Font> font;
    return font;
}

}  // namespace

void Text::SetDefaultFont(std::shared_ptr<Font> font) {
    DefaultFont() = std::move(font);
}

const std::shared_ptr<Font>& Text::defaultFont() {
    return DefaultFont();
}

void Text::Bind(FieldBinder& binder) {
    Graphic::Bind(binder);
    binder.Field("_text", _text);
    binder.Field("_font", _font);
    binder.Field("_fontSize", _fontSize);
    binder.Field("_horizontalAlignment", _horizontalAlignment);
    binder.Field("_verticalAlignment", _verticalAlignment);
    binder.Field("_wrap", _wrap);
    binder.Field("_bestFit", _bestFit);
    binder.Field("_minSize", _minSize);
    binder.Field("_lineSpacing", _lineSpacing);
    binder.Field("_icons", _icons);
}

Font* Text::EffectiveFont() const {
    return _font != nullptr ? _font.get() : DefaultFont().get();
}

glm::vec2 Text::Measure(float maxWidth) {
    Font* font = EffectiveFont();
    if (font == nullptr || _text.empty()) {
        return {0, 0};
    }
    // Wrapped and unwrapped results have separate slots, since a layout pass asks for the width
    // with 0 and the height with a real width; in one slot they would evict each other.
    Measured& slot = _measured[maxWidth > 0 ? 1 : 0];
    if (slot.font == font && slot.size == _fontSize && slot.maxWidth == maxWidth && slot.lineSpacing == _lineSpacing &&
        slot.text == _text) {
        return slot.result;
    }
    // At least one pixel, so a tiny font size still gives a usable size and a nonzero divisor
    // below.
    int pixels = std::max(1, static_cast<int>(std::lround(_fontSize)));
    glm::vec2 size{0.0f};
    try {
        size = TextLayout::Build(_text, font->AtSize(pixels), maxWidth, _lineSpacing).size;
    } catch (const std::exception& error) {
        // A failed build is logged and counts as zero size. That result is cached too, so the same
        // input doesn't build and log again on each pass.
        Log::Error("{}", error.what());
    }
    // Measured at the whole pixel size nearest the font size; scaled back to the exact one.
    size *= _fontSize / static_cast<float>(pixels);
    slot = Measured{_text, font, _fontSize, maxWidth, _lineSpacing, size};
    return size;
}

LayoutSizes Text::LayoutSizesAlong(int axis) {
    LayoutSizes sizes;
    if (axis == 0) {
        sizes.preferred = Measure(0).x;
    } else {
        // The height depends on the rectangle's current width, so the width has to be settled
        // first. With no width yet, the text is measured unwrapped.
        float width = rectTransform().rect().size.x;
        sizes.preferred = Measure(_wrap && width > 0 ? width : 0).y;
    }
    return sizes;
}

void Text::Draw(const UiDrawContext& context) {
    const Color color = drawColor();
    const float alpha = color.a * context.alpha;
    if (alpha <= 0.0f || _text.empty()) {
        return;
    }
    RectTransform& rect = rectTransform();
    auto [low, high] = context.PixelBounds(rect.WorldCorners());
    // Text stays upright: it fills the box around its rectangle, at the rectangle's scale.
    const float localHeight = rect.rect().size.y;
    // A rectangle 50 units high that covers 100 pixels gives 2, so a font size of 32 is drawn at
    // 64 pixels. Without a height to divide by, the canvas scale stands in.
    const float pixelsPerUnit = localHeight > 0 ? (high.y - low.y) / localHeight : context.canvasScale;
    _block.text = _text;
    _block.font = _font != nullptr ? _font : DefaultFont();
    _block.size = _fontSize * pixelsPerUnit;
    _block.minSize = _minSize * pixelsPerUnit;
    // Opaque here because the combined alpha is passed to DrawText separately; putting it in the
    // colour too would hand it over twice.
    _block.color = {color.r, color.g, color.b, 1.0f};
    _block.horizontal = _horizontalAlignment;
    _block.vertical = _verticalAlignment;
    _block.wrap = _wrap;
    _block.bestFit = _bestFit;
    _block.lineSpacing = _lineSpacing;
    _block.icons = _icons;
    context.device.DrawText(_block, ScreenRect{low.x, low.y, high.x - low.x, high.y - low.y}, alpha);
}

}  // namespace engine
