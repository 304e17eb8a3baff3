#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/data/Color.h"
#include "engine/render/SoftwareTexture.h"

struct SDL_Rect;
struct SDL_Surface;
struct SDL_Vertex;

namespace engine {

struct ClippedPolygon;
class HueRotation;

// Where the texture lies on the target: the texel position (in texture pixels from its top left corner) at
// target pixel position p is origin + perX · p.x + perY · p.y.
struct TexelMap {
    glm::dvec2 origin{0.0};
    glm::dvec2 perX{1.0, 0.0};
    glm::dvec2 perY{0.0, 1.0};
};

// Fills the convex `polygon` (pixels) of an ARGB8888 or RGB888 `target`, within `clip`, with the texture as
// `map` lays it, tinted by `tint` and blended over what is there. A pixel is drawn when its centre is inside
// the polygon and shows the texture at its centre: the nearest texel, or the four nearest blended when
// `smooth`, its colour turned by `turn` (when given) before the tint. `polygon` must lie within the texture's quad, as
// ClipParallelogram cuts it. A scanline at a time, straight into the target: the software renderer's own textured
// triangles cost several times more. Returns false, drawing nothing, for a target of another format.
bool DrawTexturedPolygon(SDL_Surface& target, const SDL_Rect& clip, const SoftwareTexture& texture,
                         const ClippedPolygon& polygon, const TexelMap& map, const Color& tint, bool smooth,
                         const HueRotation* turn = nullptr);

// Upright maps are filtered, so scaled art stays smooth, as the software renderer's scaled copies are. Turned
// ones take the nearest texel, as its own textured triangles do: filtering costs several times more, and a
// frame of many turning sprites stays cheap. Texels that land whole on pixels (at the texture's own size,
// mirrored or not) need no filter either.
bool NeedsFiltering(const TexelMap& map);

// Whether each triangle's corners share one colour (`indices` may be null: then every three vertices make one).
bool HasOneColorATriangle(const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount);

// Textured triangles as SDL draws them, each tinted by its first corner's colour, into `target` within `clip`
// with DrawTexturedPolygon, every position moved by `shift` pixels first. False, drawing nothing, for a target
// of another format.
bool DrawTexturedTriangles(SDL_Surface& target, const SDL_Rect& clip, const SoftwareTexture& texture,
                           const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                           glm::dvec2 shift, const HueRotation* turn);

}  // namespace engine
