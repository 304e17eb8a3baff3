#pragma once

#include <glm/vec2.hpp>

#include "engine/data/Color.h"

struct SDL_Rect;
struct SDL_Surface;

namespace engine {

class SoftwareTexture;

// Copies `texture` one texel to a pixel into an ARGB8888 or RGB888 `target`, its top left corner at pixel `at`,
// `size` pixels large, tinted by `tint` and blended over what is there, within `clip`. A size a pixel larger
// than the texture repeats its last column or row; a smaller one leaves the rest out. Untinted, each row's
// opaque runs are copied whole and its clear ones skipped: far cheaper than looking at every texel. Returns
// false, drawing nothing, for a target of another format.
bool CopyTexture(SDL_Surface& target, const SDL_Rect& clip, const SoftwareTexture& texture, glm::ivec2 at,
                 glm::ivec2 size, const Color& tint);

}  // namespace engine
