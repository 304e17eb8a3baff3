#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

struct SDL_Surface;

namespace engine {

// A turn of colours round the colour wheel by some degrees: a rotation of RGB space about its grey axis, so
// greys stay grey, the mean of the three channels is kept, and 120° takes red to green, green to blue and blue
// to red. Worked in integers (8 bits of fraction), as the rasteriser applies it to every pixel it draws.
class HueRotation {
public:
    // `degrees` of any size; whole turns are no turn.
    explicit HueRotation(float degrees);

    // Whether a turn by `degrees` changes nothing (a multiple of 360, or not a number).
    static bool IsNone(float degrees);
    // `degrees` as the whole degree 0…359 it rounds to: turned copies of textures are made per whole degree.
    static int WholeDegrees(float degrees);

    // An ARGB8888 pixel with premultiplied colour, turned; its channels stay within its alpha.
    uint32_t TurnPremultiplied(uint32_t pixel) const {
        const int32_t alpha = static_cast<int32_t>(pixel >> 24);
        const int32_t r = static_cast<int32_t>((pixel >> 16) & 0xFF);
        const int32_t g = static_cast<int32_t>((pixel >> 8) & 0xFF);
        const int32_t b = static_cast<int32_t>(pixel & 0xFF);
        auto channel = [&](int row) {
            int32_t value = (_m[row * 3] * r + _m[row * 3 + 1] * g + _m[row * 3 + 2] * b + 128) >> 8;
            return static_cast<uint32_t>(std::min(std::max(value, 0), alpha));
        };
        return (pixel & 0xFF000000u) | (channel(0) << 16) | (channel(1) << 8) | channel(2);
    }
    // An ARGB8888 pixel with straight (not premultiplied) colour, turned.
    uint32_t TurnStraight(uint32_t pixel) const {
        return (TurnPremultiplied(pixel | 0xFF000000u) & 0x00FFFFFFu) | (pixel & 0xFF000000u);
    }
    // Every pixel of an ARGB8888 surface with straight colour (as images load), in place. Returns false, changing
    // nothing, for another format.
    bool TurnSurface(SDL_Surface& surface) const;

private:
    std::array<int32_t, 9> _m{};  // row-major, 256 = 1
};

}  // namespace engine
