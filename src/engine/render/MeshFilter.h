#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

// Holds the mesh its object's MeshRenderer draws. Code that builds meshes replaces it with SetMesh.
class MeshFilter : public Component {
public:
    void Bind(FieldBinder& binder) override;

    const Mesh& mesh() const { return _mesh; }
    void SetMesh(Mesh mesh);
    // Changes with every SetMesh (and loading), so the renderer knows when to check and transform it again.
    uint64_t version() const { return _version; }

private:
    Mesh _mesh;
    uint64_t _version = 1;
};

}  // namespace engine
