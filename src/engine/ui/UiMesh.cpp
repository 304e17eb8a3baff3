/*
 * Collects one graphic's triangles in local space, cuts them where a shifted texture wraps, and
 * converts them to device pixels for a single draw call. The mesh is cleared, filled through the
 * Add methods, optionally wrapped, and then drawn; wrapping rebuilds all three buffers, so indices
 * handed out earlier no longer hold after it. The pixel vertices and the scratch mesh are static
 * and shared, so their contents last only until the next use.
 */
#include "engine/ui/UiMesh.h"

#include <SDL.h>

#include <array>
#include <cmath>

#include <glm/common.hpp>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderGeometry.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {
namespace {

// Position and texture coordinate travel together so that a cut moves both by the same share.
struct MeshPoint {
    glm::vec2 position;
    glm::vec2 uv;
};

// A convex polygon cut from a triangle: three corners, and at most one more for each of the four cuts.
struct MeshPolygon {
    // Three corners plus four cuts make at most seven points, so eight slots are enough; another
    // cut per piece would need this counted again.
    std::array<MeshPoint, 8> points{};
    int count = 0;
};

// The part of `polygon` where the texture coordinate along `axis` is at least `low` (`keepAbove`) or at most it.
MeshPolygon Cut(const MeshPolygon& polygon, int axis, float low, bool keepAbove) {
    MeshPolygon kept;
    auto inside = [&](const MeshPoint& point) { return keepAbove ? point.uv[axis] >= low : point.uv[axis] <= low; };
    // Walks the edges in order, keeping inside corners and adding a point wherever an edge changes
    // sides, so the outline stays in order. Points on the line count as inside for both halves,
    // and neighbouring pieces therefore meet without a gap.
    for (int i = 0; i < polygon.count; ++i) {
        const MeshPoint& from = polygon.points[static_cast<size_t>(i)];
        const MeshPoint& to = polygon.points[static_cast<size_t>((i + 1) % polygon.count)];
        if (inside(from)) {
            kept.points[static_cast<size_t>(kept.count++)] = from;
        }
        if (inside(from) != inside(to)) {
            // The ends lie on different sides, so their coordinates differ and the divisor isn't
            // zero. An edge from 0.8 to 1.2 cut at 1 gives t = 0.5.
            const float t = (low - from.uv[axis]) / (to.uv[axis] - from.uv[axis]);
            MeshPoint crossing{from.position + (to.position - from.position) * t, from.uv + (to.uv - from.uv) * t};
            // Set exactly, so that rounding can't leave the new point on the wrong side of the
            // line for a later cut.
            crossing.uv[axis] = low;
            kept.points[static_cast<size_t>(kept.count++)] = crossing;
        }
    }
    return kept;
}

}  // namespace

void UiMesh::Clear() {
    _positions.clear();
    _uvs.clear();
    _indices.clear();
}

int UiMesh::AddVertex(glm::vec2 local, glm::vec2 uv) {
    // Positions and coordinates grow in step, because one index names an entry in both.
    _positions.push_back(local);
    _uvs.push_back(uv);
    return static_cast<int>(_positions.size()) - 1;
}

void UiMesh::AddTriangle(int a, int b, int c) {
    _indices.push_back(a);
    _indices.push_back(b);
    _indices.push_back(c);
}

void UiMesh::AddQuad(glm::vec2 low, glm::vec2 high, glm::vec2 uvLow, glm::vec2 uvHigh) {
    // Quads without area are dropped, which BuildSliced relies on for borders of zero.
    if (high.x <= low.x || high.y <= low.y) {
        return;
    }
    int a = AddVertex(low, uvLow);
    int b = AddVertex({low.x, high.y}, {uvLow.x, uvHigh.y});
    int c = AddVertex(high, uvHigh);
    int d = AddVertex({high.x, low.y}, {uvHigh.x, uvLow.y});
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void UiMesh::WrapUvs(glm::vec2 offset) {
    // Whole textures of shift change nothing, so only the fraction counts: 1.25 becomes 0.25 and
    // -0.25 becomes 0.75. A shift that isn't finite leaves the mesh as it was.
    offset = glm::fract(offset);
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y) || offset == glm::vec2(0.0f)) {
        return;
    }
    // Swapping moves the source triangles aside without copying. Clear then empties what the
    // previous wrap left in the buffers but keeps their capacity.
    _unwrappedPositions.swap(_positions);
    _unwrappedUvs.swap(_uvs);
    _unwrappedIndices.swap(_indices);
    Clear();
    for (size_t i = 0; i + 2 < _unwrappedIndices.size(); i += 3) {
        MeshPolygon triangle;
        triangle.count = 3;
        glm::vec2 low(1e30f);
        glm::vec2 high(-1e30f);
        for (size_t corner = 0; corner < 3; ++corner) {
            const auto index = static_cast<size_t>(_unwrappedIndices[i + corner]);
            triangle.points[corner] = {_unwrappedPositions[index], _unwrappedUvs[index] + offset};
            low = glm::min(low, triangle.points[corner].uv);
            high = glm::max(high, triangle.points[corner].uv);
        }
        // One piece for each whole texture the shifted triangle reaches into.
        for (float column = std::floor(low.x); column < high.x; ++column) {
            // Coordinates from 0 to 1 shifted by 0.25 reach from 0.25 to 1.25: column 0 reads 0.25
            // to 1 and column 1 reads 0 to 0.25. A triangle ending exactly at 1 doesn't enter
            // column 1.
            const MeshPolygon strip = Cut(Cut(triangle, 0, column, true), 0, column + 1, false);
            for (float row = std::floor(low.y); row < high.y; ++row) {
                const MeshPolygon piece = Cut(Cut(strip, 1, row, true), 1, row + 1, false);
                // The triangle's bounding box can reach into a cell that the triangle itself
                // misses.
                if (piece.count < 3) {
                    continue;
                }
                const int first = static_cast<int>(_positions.size());
                for (int p = 0; p < piece.count; ++p) {
                    const MeshPoint& point = piece.points[static_cast<size_t>(p)];
                    // Taking off the cell brings the coordinates back within one texture, and the
                    // clamp absorbs rounding at its edges.
                    AddVertex(point.position, glm::clamp(point.uv - glm::vec2(column, row), 0.0f, 1.0f));
                }
                // The piece is convex, so a fan from its first point covers it: five points give
                // three triangles.
                for (int p = 1; p + 1 < piece.count; ++p) {
                    AddTriangle(first, first + p, first + p + 1);
                }
            }
        }
    }
}

const std::vector<SDL_Vertex>& UiMesh::PixelVertices(const UiDrawContext& context, const glm::mat4& matrix,
                                                     const Color& color) const {
    static std::vector<SDL_Vertex> vertices;
    vertices.clear();
    // One vertex per position, in the same order, so the mesh's indices fit this buffer as well.
    for (size_t i = 0; i < _positions.size(); ++i) {
        vertices.push_back(MakeVertex(context.ToPixels(matrix, _positions[i]), color, _uvs[i]));
    }
    return vertices;
}

void UiMesh::Draw(const UiDrawContext& context, const glm::mat4& matrix, SDL_Texture* texture, const Color& color,
                  float hue) {
    if (_indices.empty()) {
        return;
    }
    const std::vector<SDL_Vertex>& vertices = PixelVertices(context, matrix, color);
    context.device.DrawGeometry(texture, vertices.data(), static_cast<int>(vertices.size()), _indices.data(),
                                static_cast<int>(_indices.size()), hue);
}

UiMesh& UiMesh::Scratch() {
    static UiMesh mesh;
    return mesh;
}

}  // namespace engine
