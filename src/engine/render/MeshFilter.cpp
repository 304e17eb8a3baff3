/*
 * Replaces the mesh, raising the version on SetMesh or a loading Bind but not on other binds.
 */
#include "engine/render/MeshFilter.h"

#include "engine/data/FieldBinder.h"

namespace engine {

void MeshFilter::Bind(FieldBinder& binder) {
    binder.Field("_mesh", _mesh);
    if (binder.loading()) {
        ++_version;
    }
}

void MeshFilter::SetMesh(Mesh mesh) {
    _mesh = std::move(mesh);
    ++_version;
}

}  // namespace engine
