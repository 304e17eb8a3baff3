#include "engine/render/SoftwareTriangles.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

struct Point {
    float x, y, r, g, b;
};

Point FromVertex(const SDL_Vertex& v) {
    return {v.position.x, v.position.y, static_cast<float>(v.color.r), static_cast<float>(v.color.g),
            static_cast<float>(v.color.b)};
}

// The edge from `p` to `q` (p above q), for where rows cross it. Every triangle computes a shared edge from
// the same endpoint in the same way, so neighbours agree to the bit.
struct Edge {
    Edge(const Point& p, const Point& q) : x(p.x), y(p.y), slope(q.y > p.y ? (q.x - p.x) / (q.y - p.y) : 0.0f) {}
    float At(float row) const { return x + (row - y) * slope; }

    float x, y, slope;
};

uint32_t Pack(float r, float g, float b) {
    auto channel = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); };
    return 0xFF000000u | (channel(r) << 16) | (channel(g) << 8) | channel(b);
}

// Whether a channel going from `from` to `to` over `count` pixels rounds to 0…255 all the way, with room for
// the fixed-point steps' rounding (less than one part in 65,536 each).
bool StaysInByte(float from, float to, int count) {
    float slack = static_cast<float>(count + 1) / 65536.0f;
    return std::min(from, to) > -0.5f + slack && std::max(from, to) < 255.5f - slack;
}

// Clamped: a sliver of a triangle can change colour by more than 32,768 a pixel (and then takes the slow way).
int32_t ToFixed(float value) {
    return static_cast<int32_t>(std::clamp(std::floor(value * 65536.0f), -2e9f, 2e9f));
}

// A colour channel across a triangle: its value at the first corner and how it changes per pixel.
struct Plane {
    float at, perX, perY;
};

void FillTriangle(SDL_Surface& target, const SDL_Rect& clip, Point a, Point b, Point c) {
    if (b.y < a.y)
        std::swap(a, b);
    if (c.y < a.y)
        std::swap(a, c);
    if (c.y < b.y)
        std::swap(b, c);
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (area == 0) {
        return;
    }
    // Colours are linear across the triangle, so each row needs only its first pixel's and a step.
    auto plane = [&](float ca, float cb, float cc) {
        return Plane{ca, ((cb - ca) * (c.y - a.y) - (cc - ca) * (b.y - a.y)) / area,
                     ((cc - ca) * (b.x - a.x) - (cb - ca) * (c.x - a.x)) / area};
    };
    const Plane planes[3] = {plane(a.r, b.r, c.r), plane(a.g, b.g, c.g), plane(a.b, b.b, c.b)};
    const int32_t steps[3] = {ToFixed(planes[0].perX), ToFixed(planes[1].perX), ToFixed(planes[2].perX)};
    auto* pixels = static_cast<uint32_t*>(target.pixels);
    const int stride = target.pitch / 4;
    int first = std::max(clip.y, static_cast<int>(std::ceil(a.y - 0.5f)));
    int last = std::min(clip.y + clip.h, static_cast<int>(std::ceil(c.y - 0.5f)));
    const Edge longest(a, c);
    const Edge upper(a, b);
    const Edge lower(b, c);
    for (int row = first; row < last; ++row) {
        float y = static_cast<float>(row) + 0.5f;
        float left = longest.At(y);
        float right = y < b.y ? upper.At(y) : lower.At(y);
        if (right < left) {
            std::swap(left, right);
        }
        int start = std::max(clip.x, static_cast<int>(std::ceil(left - 0.5f)));
        int end = std::min(clip.x + clip.w, static_cast<int>(std::ceil(right - 0.5f)));
        if (start >= end) {
            continue;
        }
        const int count = end - start;
        const float dx = static_cast<float>(start) + 0.5f - a.x;
        const float dy = y - a.y;
        float from[3];
        bool fixed = true;
        for (int i = 0; i < 3; ++i) {
            from[i] = planes[i].at + planes[i].perX * dx + planes[i].perY * dy;
            fixed = fixed && StaysInByte(from[i], from[i] + planes[i].perX * static_cast<float>(count - 1), count);
        }
        uint32_t* line = pixels + row * stride + start;
        if (fixed) {
            // 16.16 fixed point: a few integer operations a pixel.
            int32_t r = ToFixed(from[0] + 0.5f);
            int32_t g = ToFixed(from[1] + 0.5f);
            int32_t bl = ToFixed(from[2] + 0.5f);
            if (steps[0] == 0 && steps[1] == 0 && steps[2] == 0) {
                std::fill_n(line, count,
                            0xFF000000u | (static_cast<uint32_t>(r) & 0xFF0000u) |
                                ((static_cast<uint32_t>(g) >> 8) & 0xFF00u) | (static_cast<uint32_t>(bl) >> 16));
                continue;
            }
            for (int x = 0; x < count; ++x) {
                line[x] = 0xFF000000u | (static_cast<uint32_t>(r) & 0xFF0000u) |
                          ((static_cast<uint32_t>(g) >> 8) & 0xFF00u) | (static_cast<uint32_t>(bl) >> 16);
                r += steps[0];
                g += steps[1];
                bl += steps[2];
            }
            continue;
        }
        for (int x = 0; x < count; ++x) {
            float k = static_cast<float>(x);
            line[x] = Pack(from[0] + planes[0].perX * k, from[1] + planes[1].perX * k, from[2] + planes[2].perX * k);
        }
    }
}

}  // namespace

bool FillOpaqueTriangles(SDL_Surface& target, const SDL_Rect& clip, const SDL_Vertex* vertices, int vertexCount,
                         const int* indices, int indexCount) {
    if (target.format->format != SDL_PIXELFORMAT_ARGB8888 && target.format->format != SDL_PIXELFORMAT_RGB888) {
        return false;
    }
    bool locked = SDL_MUSTLOCK(&target) && SDL_LockSurface(&target) == 0;
    int count = indices != nullptr ? indexCount : vertexCount;
    for (int i = 0; i + 2 < count; i += 3) {
        int i0 = indices != nullptr ? indices[i] : i;
        int i1 = indices != nullptr ? indices[i + 1] : i + 1;
        int i2 = indices != nullptr ? indices[i + 2] : i + 2;
        if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= vertexCount || i1 >= vertexCount || i2 >= vertexCount) {
            continue;
        }
        FillTriangle(target, clip, FromVertex(vertices[i0]), FromVertex(vertices[i1]), FromVertex(vertices[i2]));
    }
    if (locked) {
        SDL_UnlockSurface(&target);
    }
    return true;
}

}  // namespace engine
