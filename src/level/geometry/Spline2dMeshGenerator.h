#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "common/FloatRange.h"
#include "engine/core/Component.h"
#include "engine/data/Color.h"
#include "engine/data/EnumNames.h"
#include "engine/reactive/Disposable.h"
#include "engine/render/Mesh.h"
#include "level/geometry/Spline2dMesh.h"
#include "level/geometry/Spline2dPoint.h"
#include "level/geometry/SplineUpdates.h"

namespace engine {
class MeshFilter;
class MeshRenderer;
}  // namespace engine

namespace clamber {

class ASpline2dMeshForm;
class Spline2dController;
class SurfaceShading;

// Sweeps its form along the spline of its object into a mesh: a ring of the outline at every sampled point,
// the outline's x axis turned away from the camera and its y axis to the right of the direction of travel.
// The mesh is generated when the level loads and again whenever the spline's tangents or the form change;
// it is drawn with colours from its normals: by the `_shading` palette when it has one, else `_lightColor` where
// they face up and `_shadeColor` where down.
class Spline2dMeshGenerator : public engine::Component {
public:
    enum class SpecialMode : int32_t { Normal = 0, FromStart = 1, FromEnd = 2 };

    // Files may ask for no finer sampling than this.
    static constexpr int32_t kMaxPointsPerSegment = 1000;

    void Bind(engine::FieldBinder& binder) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Regenerates the mesh and hands it to the mesh holder; does nothing without a renderer or a form. Throws
    // GameError for a spline that can't be sampled.
    void Rebuild();
    // What the last rebuild generated.
    const Spline2dMesh& GeneratedMesh() const { return _generated; }

    // The sweep itself, for this generator's settings.
    Spline2dMesh Generate(std::span<const Spline2dPoint> points, ASpline2dMeshForm& form) const;
    // The generated mesh as the renderer draws it: vertex colours from the normals, triangles far to near.
    static engine::Mesh Colored(const Spline2dMesh& mesh, engine::Color light, engine::Color shade);
    // The same with each vertex's colour from a palette's ramp.
    static engine::Mesh Colored(const Spline2dMesh& mesh, const SurfaceShading& shading);

private:
    static engine::Mesh Drawn(const Spline2dMesh& mesh, std::vector<engine::Color> colors);
    std::vector<glm::vec2> Polyline(std::span<const Spline2dPoint> points) const;
    void SubscribeToForm();

    std::shared_ptr<ASpline2dMeshForm> _meshForm;
    engine::MeshRenderer* _meshRenderer = nullptr;
    engine::MeshFilter* _meshFilter = nullptr;
    int32_t _pointsPerSegment = 5;
    float _scale = 1.0f;
    bool _rescaleUV = false;
    bool _mirror = false;
    bool _reverseUv = false;
    bool _useRandomShift = false;
    FloatRange _verticalShift;
    FloatRange _horizontalShift;
    float _expandLastPoints = 0.0f;
    SpecialMode _mode = SpecialMode::Normal;
    float _fromStartLength = 0.0f;
    float _fromEndLength = 0.0f;
    engine::Color _lightColor{0.45f, 0.78f, 0.42f, 1.0f};
    engine::Color _shadeColor{0.08f, 0.36f, 0.36f, 1.0f};
    std::shared_ptr<SurfaceShading> _shading;

    Spline2dController* _spline2dController = nullptr;
    engine::Disposable _subscription;
    SplineUpdates _splineUpdates;
    Spline2dMesh _generated;
};

inline std::span<const engine::EnumName> EnumNames(Spline2dMeshGenerator::SpecialMode) {
    static constexpr engine::EnumName names[] = {{"Normal", 0}, {"FromStart", 1}, {"FromEnd", 2}};
    return names;
}

}  // namespace clamber
