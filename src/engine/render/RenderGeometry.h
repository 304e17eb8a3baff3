#pragma once

#include <glm/vec2.hpp>

#include "engine/data/Color.h"

struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class GraphicsDevice;

// Whether any part of the points' bounding box is inside the screen.
bool OnScreen(const glm::vec2* points, int count, glm::ivec2 screen);
SDL_Vertex MakeVertex(glm::vec2 pixel, const Color& color, glm::vec2 uv);
// A quad of corners in order (top left, top right, bottom right, bottom left, as seen unmirrored).
void DrawQuad(GraphicsDevice& device, SDL_Texture* texture, const glm::vec2 corners[4], const glm::vec2 uvs[4],
              const Color& color);

}  // namespace engine
