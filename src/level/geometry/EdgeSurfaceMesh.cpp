/*
 * Builds a coloured triangle band along an edge collider's points and gives it to the mesh filter
 * beside it. Start finds both siblings and builds once; after that LateUpdate compares the
 * collider's points with the copy in _builtFrom and rebuilds on a difference. BuildBand does the
 * geometry and depends on its arguments alone, so it can be used without a component.
 */
#include "level/geometry/EdgeSurfaceMesh.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/data/FieldBinder.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/MeshFilter.h"

namespace clamber {
namespace {

// A joint's offset may grow to this many thicknesses before it is cut back.
constexpr float kMitreLimit = 2.0f;

// The direction turned 90 degrees counter-clockwise. Coinciding points give a zero vector instead
// of a division by zero, so such a segment adds nothing to its joint.
glm::vec2 LeftNormal(glm::vec2 from, glm::vec2 to) {
    glm::vec2 direction = to - from;
    float length = glm::length(direction);
    return length > 1e-6f ? glm::vec2(-direction.y, direction.x) / length : glm::vec2(0.0f);
}

}  // namespace

void EdgeSurfaceMesh::Bind(engine::FieldBinder& binder) {
    binder.Field("_thickness", _thickness);
    binder.Field("_surfaceColor", _surfaceColor);
    binder.Field("_fillColor", _fillColor);
}

void EdgeSurfaceMesh::Start() {
    // Its registration declares both siblings: a scene file without them doesn't load.
    _edge = gameObject().GetComponent<engine::EdgeCollider2D>();
    _filter = gameObject().GetComponent<engine::MeshFilter>();
    Rebuild();
}

void EdgeSurfaceMesh::LateUpdate() {
    // Only the points are compared; a change of thickness or colour alone does not cause a
    // rebuild.
    if (_edge != nullptr && _edge->points() != _builtFrom) {
        Rebuild();
    }
}

void EdgeSurfaceMesh::Rebuild() {
    // The copy is taken first because it is both the input of this build and what LateUpdate
    // compares against.
    _builtFrom = _edge->points();
    _filter->SetMesh(BuildBand(_builtFrom, _thickness, _surfaceColor, _fillColor));
}

engine::Mesh EdgeSurfaceMesh::BuildBand(const std::vector<glm::vec2>& points, float thickness, engine::Color surface,
                                        engine::Color fill) {
    engine::Mesh mesh;
    if (points.size() < 2) {
        return mesh;
    }
    // A closed outline repeats its first point at the end, so the wrapped neighbours below are
    // points[count - 2] and points[1], skipping the duplicate.
    bool closed = glm::length(points.front() - points.back()) < 1e-4f;
    const size_t count = points.size();
    for (size_t i = 0; i < count; ++i) {
        // The offset at a joint bisects the normals of the two segments meeting there.
        glm::vec2 before = i > 0 ? LeftNormal(points[i - 1], points[i])
                                 : (closed ? LeftNormal(points[count - 2], points[0]) : glm::vec2(0.0f));
        glm::vec2 after = i + 1 < count ? LeftNormal(points[i], points[i + 1])
                                        : (closed ? LeftNormal(points[0], points[1]) : glm::vec2(0.0f));
        glm::vec2 sum = before + after;
        // The normals cancel out where the path doubles straight back; one segment's own normal
        // then stands in for the bisector.
        glm::vec2 offset = glm::length(sum) > 1e-6f ? glm::normalize(sum) : (glm::length(before) > 0 ? before : after);
        float cosine = glm::dot(offset, glm::length(after) > 0 ? after : before);
        // Dividing by the cosine keeps the band's width constant through a turn: at a right angle
        // the cosine is 0.707 and the stretch 1.41. The limit of 2 takes hold once the path turns
        // by more than 120 degrees. The lower bound avoids dividing by zero.
        float stretch = std::min(kMitreLimit, 1.0f / std::max(cosine, 1e-3f));
        glm::vec2 outer = points[i] + offset * thickness * stretch;
        // Point i owns vertex 2i on the edge and 2i + 1 on the far side; the triangle indices
        // below rely on this order.
        mesh.vertices.push_back({points[i], 0.0f});
        mesh.vertices.push_back({outer, 0.0f});
        mesh.colors.push_back(surface);
        mesh.colors.push_back(fill);
    }
    for (size_t i = 0; i + 1 < count; ++i) {
        auto a = static_cast<int32_t>(2 * i);
        // Two triangles per segment; the first segment gives (0, 1, 2) and (1, 3, 2). A closed
        // band needs no extra pair, since its last point repeats the first.
        mesh.triangles.insert(mesh.triangles.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
    return mesh;
}

}  // namespace clamber
