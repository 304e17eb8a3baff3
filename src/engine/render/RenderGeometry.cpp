#include "engine/render/RenderGeometry.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/render/GraphicsDevice.h"

namespace engine {
namespace {

uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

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

void DrawQuad(GraphicsDevice& device, SDL_Texture* texture, const glm::vec2 corners[4], const glm::vec2 uvs[4],
              const Color& color) {
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        vertices[i] = MakeVertex(corners[i], color, uvs[i]);
    }
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    device.DrawGeometry(texture, vertices, 4, kIndices, 6);
}

}  // namespace engine
