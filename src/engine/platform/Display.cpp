/*
 * Keeps the screen's insets and works out the rectangle left inside them.
 */
#include "engine/platform/Display.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

Display& Display::Current() {
    return Engine::CurrentService<Display>();
}

void Display::SetInsets(float left, float top, float right, float bottom) {
    _left = std::max(0.0f, left);
    _top = std::max(0.0f, top);
    _right = std::max(0.0f, right);
    _bottom = std::max(0.0f, bottom);
}

PixelRect Display::SafeArea() const {
    // Insets of 600 and 500 on a width of 1000 give 0, not -100.
    float width = std::max(0.0f, _size.x - _left - _right);
    float height = std::max(0.0f, _size.y - _top - _bottom);
    return {std::min(_left, _size.x), std::min(_top, _size.y), width, height};
}

}  // namespace engine
