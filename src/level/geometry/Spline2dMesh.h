#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace clamber {

// What a mesh generator sweeps out of a spline, before it is coloured for drawing: rings of vertices with their
// normals and texture coordinates, and three vertex indices per triangle.
struct Spline2dMesh {
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uv;
    std::vector<int32_t> triangles;
};

}  // namespace clamber
