#pragma once

#include <glm/vec2.hpp>

#include "engine/data/Color.h"

struct SDL_Vertex;

namespace engine {

// Whether any part of the points' bounding box is inside the screen.
bool OnScreen(const glm::vec2* points, int count, glm::ivec2 screen);
SDL_Vertex MakeVertex(glm::vec2 pixel, const Color& color, glm::vec2 uv);

}  // namespace engine
