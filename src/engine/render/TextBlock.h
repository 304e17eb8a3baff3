#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/data/Color.h"
#include "engine/data/EnumNames.h"

namespace engine {

class Font;
class Image;

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

inline std::span<const EnumName> EnumNames(HorizontalAlignment) {
    static constexpr EnumName names[] = {{"Left", 0}, {"Center", 1}, {"Right", 2}};
    return names;
}
inline std::span<const EnumName> EnumNames(VerticalAlignment) {
    static constexpr EnumName names[] = {{"Top", 0}, {"Middle", 1}, {"Bottom", 2}};
    return names;
}

// A block of text to draw into a rectangle, in pixels: what the world's TextRenderer and the UI both hand to
// GraphicsDevice::DrawText. UTF-8; "\n" breaks a line; "<sprite=N>" draws icon N of `icons` inline, as tall
// as the text (0 is the coin and 1 the star in the game's default icon set).
struct TextBlock {
    std::string text;
    std::shared_ptr<Font> font;
    float size = 32;  // em size in pixels
    Color color = Color::White();
    HorizontalAlignment horizontal = HorizontalAlignment::Center;
    VerticalAlignment vertical = VerticalAlignment::Middle;
    bool wrap = true;  // break lines at spaces to fit the rectangle's width
    // Best fit: the largest size between minSize and `size` at which the text fits the rectangle.
    bool bestFit = false;
    float minSize = 10;
    float lineSpacing = 1.0f;  // a multiple of the font's line height
    // Icons for <sprite=N>; empty: the device's default icon set.
    std::vector<std::shared_ptr<Image>> icons;
};

}  // namespace engine
