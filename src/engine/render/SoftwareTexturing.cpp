#include "engine/render/SoftwareTexturing.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include <glm/common.hpp>

#include "engine/render/Clipping.h"
#include "engine/render/HueRotation.h"
#include "engine/render/PremultipliedPixels.h"

namespace engine {
namespace {

using premultiplied::Mix;
using premultiplied::Multipliers;
using premultiplied::Multiply;
using premultiplied::Over;
using premultiplied::ToMultipliers;

// Fixed-point texel positions: 16 bits of fraction.
constexpr int kFractionBits = 16;
constexpr double kOne = 1 << kFractionBits;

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
        // Over, a channel at a time: each product fits 16 bits, so the compiler blends many pixels at once
        // (a dimmed screen is two million of them).
        const auto keep = static_cast<uint16_t>(256 - (alpha + (alpha >> 7)));
        uint8_t add[4];
        std::memcpy(add, &pixel, sizeof add);
        auto* bytes = reinterpret_cast<uint8_t*>(line);
        for (int x = 0; x < count; ++x, bytes += 4) {
            for (int channel = 0; channel < 4; ++channel) {
                const auto kept = static_cast<uint16_t>(static_cast<uint16_t>(bytes[channel]) * keep);
                bytes[channel] = static_cast<uint8_t>(add[channel] + (kept >> 8));
            }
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

bool NeedsFiltering(const TexelMap& map) {
    constexpr double kTiny = 1e-6;
    auto whole = [](double value) { return std::abs(value - std::round(value)) < kTiny; };
    bool upright = std::abs(map.perX.y) < kTiny && std::abs(map.perY.x) < kTiny;
    bool texelPerPixel = std::abs(std::abs(map.perX.x) - 1) < kTiny && std::abs(std::abs(map.perY.y) - 1) < kTiny &&
                         whole(map.origin.x) && whole(map.origin.y);
    return upright && !texelPerPixel;
}

namespace {

// Corner `i` of the triangles, or null for an index out of range.
const SDL_Vertex* Corner(const SDL_Vertex* vertices, int vertexCount, const int* indices, int i) {
    const int index = indices != nullptr ? indices[i] : i;
    return index >= 0 && index < vertexCount ? &vertices[index] : nullptr;
}

bool SameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

bool HasOneColorATriangle(const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount) {
    const int count = indices != nullptr ? indexCount : vertexCount;
    for (int i = 0; i + 2 < count; i += 3) {
        const SDL_Vertex* a = Corner(vertices, vertexCount, indices, i);
        const SDL_Vertex* b = Corner(vertices, vertexCount, indices, i + 1);
        const SDL_Vertex* c = Corner(vertices, vertexCount, indices, i + 2);
        if (a != nullptr && b != nullptr && c != nullptr &&
            !(SameColor(a->color, b->color) && SameColor(a->color, c->color))) {
            return false;
        }
    }
    return true;
}

bool DrawTexturedTriangles(SDL_Surface& target, const SDL_Rect& clip, const SoftwareTexture& texture,
                           const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                           glm::dvec2 shift, const HueRotation* turn) {
    if (!IsArgb(target)) {
        return false;
    }
    const int count = indices != nullptr ? indexCount : vertexCount;
    const glm::dvec2 texels(texture.width(), texture.height());
    for (int i = 0; i + 2 < count; i += 3) {
        const SDL_Vertex* corners[3] = {Corner(vertices, vertexCount, indices, i),
                                        Corner(vertices, vertexCount, indices, i + 1),
                                        Corner(vertices, vertexCount, indices, i + 2)};
        if (corners[0] == nullptr || corners[1] == nullptr || corners[2] == nullptr) {
            continue;
        }
        // The texel at each corner, and from there the texel at every pixel: the map that takes the triangle's
        // sides in pixels onto its sides in texels.
        ClippedPolygon triangle;
        triangle.count = 3;
        glm::dvec2 at[3];
        for (int k = 0; k < 3; ++k) {
            triangle.points[static_cast<size_t>(k)] =
                glm::dvec2(corners[k]->position.x, corners[k]->position.y) + shift;
            at[k] = glm::dvec2(corners[k]->tex_coord.x, corners[k]->tex_coord.y) * texels;
        }
        const glm::dvec2 side1 = triangle.points[1] - triangle.points[0];
        const glm::dvec2 side2 = triangle.points[2] - triangle.points[0];
        const double determinant = side1.x * side2.y - side1.y * side2.x;
        if (!(std::abs(determinant) > 1e-9)) {
            continue;
        }
        const glm::dvec2 texels1 = at[1] - at[0];
        const glm::dvec2 texels2 = at[2] - at[0];
        TexelMap map;
        map.perX = (texels1 * side2.y - texels2 * side1.y) / determinant;
        map.perY = (texels2 * side1.x - texels1 * side2.x) / determinant;
        map.origin = at[0] - map.perX * triangle.points[0].x - map.perY * triangle.points[0].y;
        const SDL_Color& tint = corners[0]->color;
        const Color color{tint.r / 255.0f, tint.g / 255.0f, tint.b / 255.0f, tint.a / 255.0f};
        DrawTexturedPolygon(target, clip, texture, triangle, map, color, NeedsFiltering(map), turn);
    }
    return true;
}

}  // namespace engine
