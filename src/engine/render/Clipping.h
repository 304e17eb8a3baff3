#pragma once

#include <array>
#include <vector>

#include <glm/vec2.hpp>

struct SDL_Rect;
struct SDL_Vertex;

namespace engine {

// A convex polygon in pixels, as cut out of a quad by a rectangle: at most the quad's four corners and one
// more per side of the rectangle.
struct ClippedPolygon {
    std::array<glm::dvec2, 8> points{};
    int count = 0;
};

// The part of the parallelogram `corner`, `corner + across`, `corner + across + down`, `corner + down` inside
// `rect`. Worked in double precision, so a quad millions of pixels across still yields the visible part to
// well under a pixel. Empty when any value is not finite or the quad has no area.
ClippedPolygon ClipParallelogram(glm::dvec2 corner, glm::dvec2 across, glm::dvec2 down, const SDL_Rect& rect);

// Triangles as SDL draws them (`indices` may be null: then every three vertices make one), made safe to hand
// to a rasteriser: those with a vertex that isn't finite are dropped, and those reaching further than
// `guard` pixels beyond `rect` are cut to it (dropped when entirely outside it), so that no rasteriser sees
// coordinates it can't handle or spends time outside the target. Returns false, leaving `vertices` and
// `indices` untouched, when every triangle can be drawn as it is (the usual case); otherwise fills them
// with the triangles to draw instead.
bool ClipTriangles(const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                   const SDL_Rect& rect, float guard, std::vector<SDL_Vertex>& clippedVertices,
                   std::vector<int>& clippedIndices);

// SDL's software renderer maps a texture across a triangle in 32-bit integers: a texel coordinate times four times
// the triangle's doubled area (in half pixels). For a large triangle over a large texture that overflows, and it
// reads far outside the texture (a picture of about 2,000 pixels drawn as large). Triangles whose product could
// reach the limit are halved across their longest side, again and again, until each is safe; untextured ones
// never overflow. Returns false, leaving `split*` untouched, when every triangle is safe as it is; otherwise fills
// them with the triangles to draw instead (`indices` may be null, as for SDL).
bool SplitForSoftwareTexturing(const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                               glm::ivec2 textureSize, std::vector<SDL_Vertex>& splitVertices,
                               std::vector<int>& splitIndices);
// The largest texel coordinate × area product SplitForSoftwareTexturing lets through: half of the 32-bit limit.
constexpr double kLargestSoftwareTexelArea = 1073741824.0;

}  // namespace engine
