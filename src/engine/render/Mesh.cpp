/*
 * Binds the mesh's four arrays to their field names, and checks that they fit together so a
 * renderer can index them without bounds checks of its own.
 */
#include "engine/render/Mesh.h"

#include "engine/data/FieldBinder.h"

namespace engine {

void Mesh::Bind(FieldBinder& binder) {
    binder.Field("_vertices", vertices);
    binder.Field("_colors", colors);
    binder.Field("_uv", uv);
    binder.Field("_triangles", triangles);
}

const char* Mesh::Problem() const {
    if (triangles.size() % 3 != 0) {
        return "the triangle list isn't a multiple of three";
    }
    if (!colors.empty() && colors.size() != vertices.size()) {
        return "the colour count doesn't match the vertex count";
    }
    if (!uv.empty() && uv.size() != vertices.size()) {
        return "the UV count doesn't match the vertex count";
    }
    // With 4 vertices, indices 0 to 3 pass and 4 fails; a mesh with no data at all passes too.
    for (int32_t index : triangles) {
        if (index < 0 || static_cast<size_t>(index) >= vertices.size()) {
            return "a triangle refers to a vertex that doesn't exist";
        }
    }
    return "";
}

}  // namespace engine
