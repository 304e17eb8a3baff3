/*
 * Helpers for building screen geometry: a bounding box test against the screen and the packing of
 * a pixel position, colour and texture coordinate into an SDL vertex.
 */
#include "engine/render/RenderGeometry.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace engine {
namespace {

// Clamped first, as a value outside 0…1 would wrap in a byte; 0.5 gives 127.5, rounded to 128.
uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

// Needs at least one point, since points[0] is read before `count` is looked at. A box that just
// touches an edge counts as on screen.
bool OnScreen(const glm::vec2* points, int count, glm::ivec2 screen) {
    glm::vec2 low = points[0];
    glm::vec2 high = points[0];
    for (int i = 1; i < count; ++i) {
        low = glm::min(low, points[i]);
        high = glm::max(high, points[i]);
    }
    return high.x >= 0 && high.y >= 0 && low.x <= static_cast<float>(screen.x) && low.y <= static_cast<float>(screen.y);
}

SDL_Vertex MakeVertex(glm::vec2 pixel, const Color& color, glm::vec2 uv) {
    return SDL_Vertex{
        {pixel.x, pixel.y}, {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}, {uv.x, uv.y}};
}

}  // namespace engine
