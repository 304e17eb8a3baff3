#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/data/Color.h"
#include "engine/render/Mesh.h"

namespace engine {
class EdgeCollider2D;
class MeshFilter;
}  // namespace engine

namespace clamber {

// Draws the surface an edge collider stands for: a band along its points, `_thickness` wide to the left of
// the direction the points run in (negative: to the right), coloured from `_surfaceColor` at the edge to
// `_fillColor` at the far side. It rebuilds its object's MeshFilter whenever the points change.
class EdgeSurfaceMesh : public engine::Component {
public:
    void Bind(engine::FieldBinder& binder) override;
    void Start() override;
    void LateUpdate() override;

    // The band for `points`; mitred at the joints, the mitre limited so sharp turns don't spike.
    static engine::Mesh BuildBand(const std::vector<glm::vec2>& points, float thickness, engine::Color surface,
                                  engine::Color fill);

private:
    void Rebuild();

    float _thickness = 1.0f;
    engine::Color _surfaceColor{0.55f, 0.8f, 0.35f, 1.0f};
    engine::Color _fillColor{0.12f, 0.45f, 0.35f, 1.0f};
    engine::EdgeCollider2D* _edge = nullptr;
    engine::MeshFilter* _filter = nullptr;
    std::vector<glm::vec2> _builtFrom;
};

}  // namespace clamber
