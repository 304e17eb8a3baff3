#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/data/Color.h"

struct SDL_Rect;
struct SDL_Surface;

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

// A texture's pixels as DrawTexturedPolygon reads them: premultiplied ARGB8888 (filtering then never bleeds
// the colour of transparent pixels into the edges), with a border of one texel repeating the edge all
// around, so that reads just beyond the edge need no checks.
class SoftwareTexture {
public:
    // Null when `surface` can't be converted.
    static std::unique_ptr<SoftwareTexture> From(SDL_Surface* surface);

    int width() const { return _width; }
    int height() const { return _height; }
    // Row `y` (−1…height) from column 0; columns −1…width may be read.
    const uint32_t* Row(int y) const { return _pixels.data() + (y + 1) * _stride + 1; }
    int stride() const { return _stride; }

private:
    std::vector<uint32_t> _pixels;
    int _width = 0;
    int _height = 0;
    int _stride = 0;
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

}  // namespace engine
