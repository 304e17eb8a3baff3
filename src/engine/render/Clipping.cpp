/*
 * Cuts quads and triangle lists to a rectangle in double precision, and halves triangles whose
 * texture arithmetic would overflow in SDL's software renderer. ClipParallelogram and
 * ClipTriangles share ClipToRect, which works on bare points as well as on corners that carry
 * texture coordinates and colour. ClipTriangles and SplitForSoftwareTexturing first check whether
 * there is work to do and return false with the output vectors untouched if there is none.
 * Otherwise they copy the input vertices, append new ones behind them and rebuild the index list,
 * so the caller's indices keep their meaning.
 */
#include "engine/render/Clipping.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace engine {
namespace {

// A triangle corner with everything that is interpolated across it.
struct Corner {
    glm::dvec2 position;
    glm::dvec2 uv;
    // Channels stay in double, from 0 to 255, until ToByte, so cutting at several sides doesn't
    // add up rounding errors.
    double color[4];
};

double Coordinate(const glm::dvec2& point, int axis) {
    return point[axis];
}
double Coordinate(const Corner& corner, int axis) {
    return corner.position[axis];
}
glm::dvec2 Between(const glm::dvec2& p, const glm::dvec2& q, double t) {
    return p + (q - p) * t;
}
// Uses one t for position, texture coordinate and colour, so the cut edge shows what the uncut
// triangle showed there.
Corner Between(const Corner& p, const Corner& q, double t) {
    Corner mixed{Between(p.position, q.position, t), Between(p.uv, q.uv, t), {}};
    for (int i = 0; i < 4; ++i) {
        mixed.color[i] = p.color[i] + (q.color[i] - p.color[i]) * t;
    }
    return mixed;
}

// One step of Sutherland–Hodgman: keeps the part where sign × (coordinate − bound) ≥ 0. A convex polygon
// gains at most one point; one that rounding made a little concave and that would outgrow `capacity` is
// dropped whole.
template <class Point>
int ClipSide(const Point* in, int count, Point* out, int capacity, int axis, double bound, double sign) {
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        const Point& p = in[i];
        // The modulo closes the outline: the last point's edge runs back to the first.
        const Point& q = in[(i + 1) % count];
        // Distance from the bound, positive on the side that is kept. For an upper bound of 100
        // (sign -1) a point at 80 gives 20 and one at 130 gives -30.
        double dp = sign * (Coordinate(p, axis) - bound);
        double dq = sign * (Coordinate(q, axis) - bound);
        if (kept + 2 > capacity) {
            return 0;
        }
        if (dp >= 0) {
            out[kept++] = p;
        }
        // The edge crosses the bound, so a point is made on it: dp = 20 and dq = -30 give t = 20 /
        // 50 = 0.4. The two differ in sign, so the divisor can't be zero.
        if ((dp >= 0) != (dq >= 0)) {
            out[kept++] = Between(p, q, dp / (dp - dq));
        }
    }
    return kept;
}

template <class Point, size_t N>
int ClipToRect(std::array<Point, N>& points, int count, const SDL_Rect& rect) {
    // The loop relies on this order: side / 2 selects the axis, and even sides are the lower
    // bounds, kept with a positive sign. Adding in double keeps x + w from overflowing an int.
    const double bounds[4] = {static_cast<double>(rect.x), static_cast<double>(rect.x) + rect.w,
                              static_cast<double>(rect.y), static_cast<double>(rect.y) + rect.h};
    std::array<Point, N> scratch;
    for (int side = 0; side < 4 && count > 0; ++side) {
        count = ClipSide(points.data(), count, scratch.data(), static_cast<int>(N), side / 2, bounds[side],
                         side % 2 == 0 ? 1.0 : -1.0);
        // The result of one side is the input of the next.
        std::copy_n(scratch.begin(), count, points.begin());
    }
    return count;
}

bool Finite(glm::dvec2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

uint8_t ToByte(double channel) {
    return static_cast<uint8_t>(std::clamp(std::lround(channel), 0l, 255l));
}

// What SDL's software triangles multiply: a texel coordinate (at most `largestTexel`) by the triangle's doubled
// area in half pixels. Not a number for a triangle with a corner that isn't one.
double TexelArea(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, double largestTexel) {
    const double cross =
        (static_cast<double>(b.position.x) - a.position.x) * (static_cast<double>(c.position.y) - a.position.y) -
        (static_cast<double>(c.position.x) - a.position.x) * (static_cast<double>(b.position.y) - a.position.y);
    // A right triangle with legs of 1,000 pixels and a largest texel of 1,025 gives 4 × 1,000,000
    // × 1,025, about 4.1e9, nearly four times the limit.
    return 4.0 * std::abs(cross) * largestTexel;
}

// Written symmetrically, so that two triangles halving the side they share make the very same point.
SDL_Vertex Midpoint(const SDL_Vertex& p, const SDL_Vertex& q) {
    // Adding 1 rounds halves up. The sum is done in int, so 255 and 255 give 255 instead of
    // wrapping.
    auto mean = [](Uint8 a, Uint8 b) { return static_cast<Uint8>((a + b + 1) / 2); };
    return SDL_Vertex{{(p.position.x + q.position.x) * 0.5f, (p.position.y + q.position.y) * 0.5f},
                      {mean(p.color.r, q.color.r), mean(p.color.g, q.color.g), mean(p.color.b, q.color.b),
                       mean(p.color.a, q.color.a)},
                      {(p.tex_coord.x + q.tex_coord.x) * 0.5f, (p.tex_coord.y + q.tex_coord.y) * 0.5f}};
}

// The root is left out because the lengths are only compared with each other.
float SquaredLength(const SDL_Vertex& p, const SDL_Vertex& q) {
    const float dx = p.position.x - q.position.x;
    const float dy = p.position.y - q.position.y;
    return dx * dx + dy * dy;
}

}  // namespace

ClippedPolygon ClipParallelogram(glm::dvec2 corner, glm::dvec2 across, glm::dvec2 down, const SDL_Rect& rect) {
    ClippedPolygon polygon;
    double area = across.x * down.y - across.y * down.x;
    // The area is negative for a mirrored quad, hence the absolute value. The negated comparison
    // also rejects a NaN area.
    if (!Finite(corner) || !Finite(across) || !Finite(down) || !(std::abs(area) > 1e-9)) {
        return polygon;
    }
    // The corners must follow the outline, since ClipSide takes neighbours in the array as edges.
    std::array<glm::dvec2, 8> points{corner, corner + across, corner + across + down, corner + down};
    glm::dvec2 low = glm::min(glm::min(points[0], points[1]), glm::min(points[2], points[3]));
    glm::dvec2 high = glm::max(glm::max(points[0], points[1]), glm::max(points[2], points[3]));
    // Compares bounding boxes to spare the cutting. A quad that only touches the rectangle's
    // border counts as outside; a slanted one may pass here and still come out empty.
    if (high.x <= rect.x || high.y <= rect.y || low.x >= rect.x + rect.w || low.y >= rect.y + rect.h) {
        return polygon;
    }
    polygon.count = ClipToRect(points, 4, rect);
    polygon.points = points;
    return polygon;
}

bool ClipTriangles(const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                   const SDL_Rect& rect, float guard, std::vector<SDL_Vertex>& clippedVertices,
                   std::vector<int>& clippedIndices) {
    const float left = static_cast<float>(rect.x) - guard;
    const float top = static_cast<float>(rect.y) - guard;
    const float right = static_cast<float>(rect.x + rect.w) + guard;
    const float bottom = static_cast<float>(rect.y + rect.h) + guard;
    // Written so that NaN fails it too.
    auto drawable = [&](const SDL_Vertex& vertex) {
        return vertex.position.x >= left && vertex.position.x <= right && vertex.position.y >= top &&
               vertex.position.y <= bottom;
    };
    // Looks at the whole vertex array, whether or not an index uses a vertex. One stray vertex
    // sends the list through the loop below, which still keeps the unaffected triangles as they
    // are.
    if (std::all_of(vertices, vertices + vertexCount, drawable)) {
        return false;
    }

    // The originals stay in front, so untouched triangles can keep their indices.
    clippedVertices.assign(vertices, vertices + vertexCount);
    clippedIndices.clear();
    const int count = indices != nullptr ? indexCount : vertexCount;
    // One or two indices left over at the end form no triangle and are ignored.
    for (int i = 0; i + 2 < count; i += 3) {
        int corners[3];
        bool valid = true;
        bool inside = true;
        for (int k = 0; k < 3; ++k) {
            corners[k] = indices != nullptr ? indices[i + k] : i + k;
            valid = valid && corners[k] >= 0 && corners[k] < vertexCount;
            // `valid` is updated first, so an index out of range never reaches the vertex array
            // here.
            inside = inside && valid && drawable(vertices[corners[k]]);
        }
        if (inside) {
            clippedIndices.insert(clippedIndices.end(), corners, corners + 3);
            continue;
        }
        if (!valid) {
            continue;
        }
        std::array<Corner, 8> polygon;
        bool finite = true;
        for (int k = 0; k < 3; ++k) {
            const SDL_Vertex& vertex = vertices[corners[k]];
            polygon[k] = {{vertex.position.x, vertex.position.y},
                          {vertex.tex_coord.x, vertex.tex_coord.y},
                          {static_cast<double>(vertex.color.r), static_cast<double>(vertex.color.g),
                           static_cast<double>(vertex.color.b), static_cast<double>(vertex.color.a)}};
            // Texture coordinates are tested too, because mixing would carry a NaN into the new
            // corners.
            finite = finite && Finite(polygon[k].position) && Finite(polygon[k].uv);
        }
        if (!finite) {
            continue;
        }
        // Cuts to `rect` itself: the guard only decides which triangles need cutting.
        int points = ClipToRect(polygon, 3, rect);
        if (points < 3) {
            continue;
        }
        int first = static_cast<int>(clippedVertices.size());
        for (int k = 0; k < points; ++k) {
            const Corner& c = polygon[k];
            clippedVertices.push_back(
                SDL_Vertex{{static_cast<float>(c.position.x), static_cast<float>(c.position.y)},
                           {ToByte(c.color[0]), ToByte(c.color[1]), ToByte(c.color[2]), ToByte(c.color[3])},
                           {static_cast<float>(c.uv.x), static_cast<float>(c.uv.y)}});
        }
        // The cut piece is convex, so a fan from its first corner covers it. Five points give (0,
        // 1, 2), (0, 2, 3) and (0, 3, 4), each counted from `first`.
        for (int k = 1; k + 1 < points; ++k) {
            clippedIndices.insert(clippedIndices.end(), {first, first + k, first + k + 1});
        }
    }
    // The index list may be empty here, which means that there is nothing to draw.
    return true;
}

bool SplitForSoftwareTexturing(const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                               glm::ivec2 textureSize, std::vector<SDL_Vertex>& splitVertices,
                               std::vector<int>& splitIndices) {
    const double largestTexel = std::max(textureSize.x, textureSize.y) + 1.0;
    const int count = indices != nullptr ? indexCount : vertexCount;
    auto corner = [&](int i) { return indices != nullptr ? indices[i] : i; };
    auto valid = [&](int i) {
        return corner(i) >= 0 && corner(i) < vertexCount && corner(i + 1) >= 0 && corner(i + 1) < vertexCount &&
               corner(i + 2) >= 0 && corner(i + 2) < vertexCount;
    };
    bool safe = true;
    // Stops at the first triangle over the limit. A NaN area fails the comparison as well and so
    // leads to the pass below, which drops that triangle.
    for (int i = 0; i + 2 < count && safe; i += 3) {
        safe = !valid(i) || TexelArea(vertices[corner(i)], vertices[corner(i + 1)], vertices[corner(i + 2)],
                                      largestTexel) <= kLargestSoftwareTexelArea;
    }
    if (safe) {
        return false;
    }
    splitVertices.assign(vertices, vertices + vertexCount);
    splitIndices.clear();
    struct Piece {
        int corners[3];
        // Counted so that the loop ends even if rounding keeps the area from shrinking.
        int halvings;
    };
    // Enough for a triangle the size of the guarded target over the largest texture many times over.
    constexpr int kMostHalvings = 48;
    // A stack in place of recursion. It is emptied before the next triangle is taken, so pieces
    // stay in the order of the triangles they came from.
    std::vector<Piece> pending;
    for (int i = 0; i + 2 < count; i += 3) {
        if (!valid(i)) {
            continue;
        }
        pending.push_back({{corner(i), corner(i + 1), corner(i + 2)}, 0});
        while (!pending.empty()) {
            const Piece piece = pending.back();
            pending.pop_back();
            const SDL_Vertex& a = splitVertices[static_cast<size_t>(piece.corners[0])];
            const SDL_Vertex& b = splitVertices[static_cast<size_t>(piece.corners[1])];
            const SDL_Vertex& c = splitVertices[static_cast<size_t>(piece.corners[2])];
            const double area = TexelArea(a, b, c, largestTexel);
            if (!std::isfinite(area)) {
                continue;
            }
            // Each cut halves the area: a product of 4.1e9 falls to 2.05e9 and then to about
            // 1.03e9, under the limit, so that triangle ends as four pieces.
            if (area <= kLargestSoftwareTexelArea || piece.halvings >= kMostHalvings) {
                splitIndices.insert(splitIndices.end(), piece.corners, piece.corners + 3);
                continue;
            }
            // The side from corner `k` to the next is the longest: halve it, keeping the winding.
            const float sides[3] = {SquaredLength(a, b), SquaredLength(b, c), SquaredLength(c, a)};
            const int k = sides[0] >= sides[1] && sides[0] >= sides[2] ? 0 : sides[1] >= sides[2] ? 1 : 2;
            const int from = piece.corners[k];
            const int to = piece.corners[(k + 1) % 3];
            const int opposite = piece.corners[(k + 2) % 3];
            // Built before the push_back, which may move the vertices and invalidate `a`, `b` and
            // `c`. From here on only indices are used.
            const SDL_Vertex middle =
                Midpoint(splitVertices[static_cast<size_t>(from)], splitVertices[static_cast<size_t>(to)]);
            splitVertices.push_back(middle);
            const int m = static_cast<int>(splitVertices.size()) - 1;
            pending.push_back({{from, m, opposite}, piece.halvings + 1});
            pending.push_back({{m, to, opposite}, piece.halvings + 1});
        }
    }
    return true;
}

}  // namespace engine
