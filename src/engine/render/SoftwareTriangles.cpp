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

// Where the edge from `p` to `q` (p above q) crosses the row centre `y`, and its colour there. Every triangle
// computes a shared edge from the same endpoint in the same way, so neighbours agree to the bit.
Point Cross(const Point& p, const Point& q, float y) {
    float t = q.y > p.y ? (y - p.y) / (q.y - p.y) : 0.0f;
    return {p.x + (q.x - p.x) * t, y, p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t};
}

uint32_t Pack(float r, float g, float b) {
    auto channel = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); };
    return 0xFF000000u | (channel(r) << 16) | (channel(g) << 8) | channel(b);
}

void FillTriangle(SDL_Surface& target, const SDL_Rect& clip, Point a, Point b, Point c) {
    if (b.y < a.y)
        std::swap(a, b);
    if (c.y < a.y)
        std::swap(a, c);
    if (c.y < b.y)
        std::swap(b, c);
    auto* pixels = static_cast<uint32_t*>(target.pixels);
    const int stride = target.pitch / 4;
    int first = std::max(clip.y, static_cast<int>(std::ceil(a.y - 0.5f)));
    int last = std::min(clip.y + clip.h, static_cast<int>(std::ceil(c.y - 0.5f)));
    for (int row = first; row < last; ++row) {
        float y = static_cast<float>(row) + 0.5f;
        Point left = Cross(a, c, y);
        Point right = y < b.y ? Cross(a, b, y) : Cross(b, c, y);
        if (right.x < left.x) {
            std::swap(left, right);
        }
        int start = std::max(clip.x, static_cast<int>(std::ceil(left.x - 0.5f)));
        int end = std::min(clip.x + clip.w, static_cast<int>(std::ceil(right.x - 0.5f)));
        if (start >= end) {
            continue;
        }
        float span = std::max(right.x - left.x, 1e-6f);
        float dr = (right.r - left.r) / span;
        float dg = (right.g - left.g) / span;
        float db = (right.b - left.b) / span;
        float offset = static_cast<float>(start) + 0.5f - left.x;
        float r = left.r + dr * offset;
        float g = left.g + dg * offset;
        float bl = left.b + db * offset;
        uint32_t* line = pixels + row * stride;
        for (int x = start; x < end; ++x) {
            line[x] = Pack(r, g, bl);
            r += dr;
            g += dg;
            bl += db;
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
