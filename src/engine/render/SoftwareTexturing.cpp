#include "engine/render/SoftwareTexturing.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/common.hpp>

#include "engine/render/Clipping.h"
#include "engine/render/HueRotation.h"

namespace engine {
namespace {

constexpr uint32_t kLowLanes = 0x00FF00FFu;  // blue and red of ARGB8888; shifted down by 8: green and alpha

// Fixed-point texel positions: 16 bits of fraction.
constexpr int kFractionBits = 16;
constexpr double kOne = 1 << kFractionBits;

// A tint as multipliers of premultiplied channels, 0…256 (256 leaves a channel as it is).
struct Multipliers {
    uint32_t r, g, b, a;
};

Multipliers ToMultipliers(const Color& tint) {
    auto scale = [](float value) { return static_cast<uint32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 256.0f)); };
    float alpha = std::clamp(tint.a, 0.0f, 1.0f);
    return {scale(tint.r * alpha), scale(tint.g * alpha), scale(tint.b * alpha), scale(alpha)};
}

// `a` towards `b` by f/256, two channels per multiply.
uint32_t Mix(uint32_t a, uint32_t b, uint32_t f) {
    uint32_t low = (((a & kLowLanes) * (256 - f) + (b & kLowLanes) * f) >> 8) & kLowLanes;
    uint32_t high = (((a >> 8) & kLowLanes) * (256 - f) + ((b >> 8) & kLowLanes) * f) & ~kLowLanes;
    return low | high;
}

uint32_t Multiply(uint32_t pixel, const Multipliers& m) {
    uint32_t a = ((pixel >> 24) * m.a) >> 8;
    uint32_t r = (((pixel >> 16) & 0xFF) * m.r) >> 8;
    uint32_t g = (((pixel >> 8) & 0xFF) * m.g) >> 8;
    uint32_t b = ((pixel & 0xFF) * m.b) >> 8;
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// A premultiplied pixel over `below`.
uint32_t Over(uint32_t pixel, uint32_t below) {
    uint32_t alpha = pixel >> 24;
    uint32_t keep = 256 - (alpha + (alpha >> 7));
    uint32_t low = (((below & kLowLanes) * keep) >> 8) & kLowLanes;
    uint32_t high = (((below >> 8) & kLowLanes) * keep) & ~kLowLanes;
    return pixel + (low | high);
}

template <bool kSmooth, bool kTinted, bool kTurned>
void FillSpan(uint32_t* line, int count, const uint32_t* texels, int64_t stride, int64_t u, int64_t v, int64_t du,
              int64_t dv, Multipliers tint, const HueRotation* turn) {
    for (int x = 0; x < count; ++x, u += du, v += dv) {
        const uint32_t* at = texels + (v >> kFractionBits) * stride + (u >> kFractionBits);
        uint32_t pixel = *at;
        if constexpr (kSmooth) {
            const uint32_t right = at[1];
            const uint32_t below = at[stride];
            const uint32_t across = at[stride + 1];
            // Most of flat-coloured art is four equal texels (or four clear ones): nothing to mix.
            if (((pixel ^ right) | (pixel ^ below) | (pixel ^ across)) != 0) {
                auto fx = static_cast<uint32_t>((u >> (kFractionBits - 8)) & 0xFF);
                auto fy = static_cast<uint32_t>((v >> (kFractionBits - 8)) & 0xFF);
                pixel = Mix(Mix(pixel, right, fx), Mix(below, across, fx), fy);
            }
        }
        if constexpr (kTurned) {
            // Clear texels (the corners of most art) stay clear: nothing to turn.
            if ((pixel >> 24) == 0) {
                continue;
            }
            pixel = turn->TurnPremultiplied(pixel);
        }
        if constexpr (kTinted) {
            pixel = Multiply(pixel, tint);
        }
        uint32_t alpha = pixel >> 24;
        if (alpha == 255) {
            line[x] = pixel;
        } else if (alpha != 0) {
            line[x] = Over(pixel, line[x]);
        }
    }
}

// A span of one colour (premultiplied) over what is there: a texture of one texel, such as the white of untextured
// images, needs no texel reads and no filtering.
void FillSolid(uint32_t* line, int count, uint32_t pixel) {
    const uint32_t alpha = pixel >> 24;
    if (alpha == 255) {
        std::fill_n(line, count, pixel);
    } else if (alpha != 0) {
        for (int x = 0; x < count; ++x) {
            line[x] = Over(pixel, line[x]);
        }
    }
}

using SpanFiller = void (*)(uint32_t*, int, const uint32_t*, int64_t, int64_t, int64_t, int64_t, int64_t, Multipliers,
                            const HueRotation*);

SpanFiller PickFiller(bool smooth, bool tinted, bool turned) {
    static constexpr SpanFiller kFillers[8] = {FillSpan<false, false, false>, FillSpan<false, false, true>,
                                               FillSpan<false, true, false>,  FillSpan<false, true, true>,
                                               FillSpan<true, false, false>,  FillSpan<true, false, true>,
                                               FillSpan<true, true, false>,   FillSpan<true, true, true>};
    return kFillers[(smooth ? 4 : 0) + (tinted ? 2 : 0) + (turned ? 1 : 0)];
}

bool IsArgb(const SDL_Surface& surface) {
    return surface.format->format == SDL_PIXELFORMAT_ARGB8888 || surface.format->format == SDL_PIXELFORMAT_RGB888;
}

// Clamped so that even the steps across a quad of almost no area (which covers no pixel) convert safely.
int64_t Fixed(double value) {
    return static_cast<int64_t>(std::clamp(std::floor(value * kOne), -9e18, 9e18));
}

// Walks one side of a convex polygon, from its top corner down to its bottom corner, a row at a time.
class SideWalker {
public:
    SideWalker(const ClippedPolygon& polygon, int top, int bottom, int step)
        : _polygon(polygon), _bottom(bottom), _step(step), _next(top) {
        Advance();
    }

    // Where the side crosses row centre `y`; rows come in increasing order, between the top and bottom corners.
    double At(double y) {
        while (_corner != _bottom && _polygon.points[_next].y <= y) {
            Advance();
        }
        return _x + (y - _y) * _slope;
    }

private:
    void Advance() {
        _corner = _next;
        _next = _corner + _step;
        _next = _next == _polygon.count ? 0 : _next < 0 ? _polygon.count - 1 : _next;
        const glm::dvec2& from = _polygon.points[_corner];
        const glm::dvec2& to = _polygon.points[_next];
        _x = from.x;
        _y = from.y;
        _slope = to.y > from.y ? (to.x - from.x) / (to.y - from.y) : 0.0;
    }

    const ClippedPolygon& _polygon;
    int _bottom;
    int _step;
    int _corner = 0;
    int _next;
    double _x = 0, _y = 0, _slope = 0;
};

}  // namespace

std::unique_ptr<SoftwareTexture> SoftwareTexture::From(SDL_Surface* surface) {
    if (surface == nullptr || surface->w <= 0 || surface->h <= 0) {
        return nullptr;
    }
    std::unique_ptr<SoftwareTexture> texture(new SoftwareTexture());
    const int width = surface->w;
    const int height = surface->h;
    const int stride = width + 2;
    texture->_width = width;
    texture->_height = height;
    texture->_stride = stride;
    texture->_pixels.assign(static_cast<size_t>(stride) * static_cast<size_t>(height + 2), 0);
    uint32_t* origin = texture->_pixels.data() + stride + 1;
    bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
    int result = SDL_PremultiplyAlpha(width, height, surface->format->format, surface->pixels, surface->pitch,
                                      SDL_PIXELFORMAT_ARGB8888, origin, stride * 4);
    if (locked) {
        SDL_UnlockSurface(surface);
    }
    if (result != 0) {
        return nullptr;
    }
    for (int y = 0; y < height; ++y) {
        uint32_t* row = origin + y * stride;
        row[-1] = row[0];
        row[width] = row[width - 1];
    }
    std::copy_n(origin - 1, stride, origin - 1 - stride);
    std::copy_n(origin - 1 + (height - 1) * stride, stride, origin - 1 + height * stride);
    return texture;
}

bool DrawTexturedPolygon(SDL_Surface& target, const SDL_Rect& clip, const SoftwareTexture& texture,
                         const ClippedPolygon& polygon, const TexelMap& map, const Color& tint, bool smooth,
                         const HueRotation* turn) {
    if (!IsArgb(target)) {
        return false;
    }
    if (polygon.count < 3) {
        return true;
    }
    int top = 0;
    int bottom = 0;
    for (int i = 1; i < polygon.count; ++i) {
        top = polygon.points[i].y < polygon.points[top].y ? i : top;
        bottom = polygon.points[i].y > polygon.points[bottom].y ? i : bottom;
    }
    SideWalker one(polygon, top, bottom, 1);
    SideWalker other(polygon, top, bottom, -1);
    // Pixel rows and columns are clamped in double: the polygon's coordinates may be anything.
    auto within = [](double value, int low, int high) {
        return static_cast<int>(std::clamp(value, static_cast<double>(low), static_cast<double>(high)));
    };
    const int first = within(std::ceil(polygon.points[top].y - 0.5), clip.y, clip.y + clip.h);
    const int last = within(std::ceil(polygon.points[bottom].y - 0.5), clip.y, clip.y + clip.h);
    const Multipliers multipliers = ToMultipliers(tint);
    const bool tinted = multipliers.r != 256 || multipliers.g != 256 || multipliers.b != 256 || multipliers.a != 256;
    const SpanFiller fill = PickFiller(smooth, tinted, turn != nullptr);
    const bool solid = texture.width() == 1 && texture.height() == 1;
    uint32_t solidPixel = solid ? texture.Row(0)[0] : 0;
    if (solid && turn != nullptr && (solidPixel >> 24) != 0) {
        solidPixel = turn->TurnPremultiplied(solidPixel);
    }
    if (solid && tinted) {
        solidPixel = Multiply(solidPixel, multipliers);
    }
    // Filtering weighs the texels around the point, whose centres sit half a texel in.
    const double shift = smooth ? 0.5 : 0.0;
    // Texel positions every span must keep to: one texel beyond the edge at most, which the border covers
    // (a filtered read also takes the texel to the right and the one below).
    const glm::dvec2 lowest(-1.0);
    const glm::dvec2 highest = glm::dvec2(texture.width(), texture.height()) + (smooth ? 0.0 : 1.0);
    const int64_t du = Fixed(map.perX.x);
    const int64_t dv = Fixed(map.perX.y);

    bool locked = SDL_MUSTLOCK(&target) && SDL_LockSurface(&target) == 0;
    auto* pixels = static_cast<uint32_t*>(target.pixels);
    const int stride = target.pitch / 4;
    for (int row = first; row < last; ++row) {
        const double y = row + 0.5;
        const double a = one.At(y);
        const double b = other.At(y);
        const double left = std::min(a, b);
        const double right = std::max(a, b);
        if (!(left < right)) {
            continue;
        }
        int start = within(std::ceil(left - 0.5), clip.x, clip.x + clip.w);
        int end = within(std::ceil(right - 0.5), clip.x, clip.x + clip.w);
        if (start >= end) {
            continue;
        }
        glm::dvec2 from = map.origin + map.perX * (start + 0.5) + map.perY * y - shift;
        glm::dvec2 to = from + map.perX * static_cast<double>(end - 1 - start);
        glm::dvec2 low = glm::min(from, to);
        glm::dvec2 high = glm::max(from, to);
        // Inside the quad this always holds, with room to spare for the fixed-point steps (each rounds down by
        // less than one part in 65,536); a span that rounding pushed further is left out rather than read
        // beyond the texture.
        const double slack = (end - start + 1) / kOne;
        if (!(low.x >= lowest.x + slack && low.y >= lowest.y + slack && high.x < highest.x - slack &&
              high.y < highest.y - slack)) {
            continue;
        }
        uint32_t* line = pixels + static_cast<ptrdiff_t>(row) * stride;
        // Blending reads the target, which is seldom in the cache: ask for the next row's pixels meanwhile.
        if (row + 1 < last) {
            for (int x = start; x < end; x += 16) {
                __builtin_prefetch(line + stride + x);
            }
        }
        if (solid) {
            FillSolid(line + start, end - start, solidPixel);
            continue;
        }
        fill(line + start, end - start, texture.Row(0), texture.stride(), Fixed(from.x), Fixed(from.y), du, dv,
             multipliers, turn);
    }
    if (locked) {
        SDL_UnlockSurface(&target);
    }
    return true;
}

}  // namespace engine
