#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/data/Color.h"

namespace engine {

class FieldBinder;

// Triangles in an object's local space. Colours and UVs are per vertex and optional (empty: white, and
// (0, 0)); when present they match the vertex count. Only x and y of a vertex are drawn.
struct Mesh {
    std::vector<glm::vec3> vertices;
    std::vector<Color> colors;
    std::vector<glm::vec2> uv;
    std::vector<int32_t> triangles;  // three vertex indices per triangle

    void Bind(FieldBinder& binder);
    // Empty when drawable, else what is wrong with it.
    const char* Problem() const;
};

}  // namespace engine
