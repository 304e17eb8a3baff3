/*
 * Enters the ground-generating components and form assets in the current type registry, along with
 * what each needs beside it. Spline2dController is not among them: RegisterSplineTypes registers
 * it.
 */
#include "level/geometry/GeometryTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/MeshFilter.h"
#include "level/geometry/EdgeSurfaceMesh.h"
#include "level/geometry/Spline2dController.h"
#include "level/geometry/Spline2dEnding.h"
#include "level/geometry/Spline2dMeshCircleForm.h"
#include "level/geometry/Spline2dMeshCustomForm.h"
#include "level/geometry/Spline2dMeshGenerator.h"
#include "level/geometry/Spline2dObjectPlacer.h"
#include "level/geometry/Spline2dToCollider.h"
#include "level/geometry/SurfaceShading.h"

namespace clamber {

void RegisterGeometryTypes() {
    auto& registry = engine::TypeRegistry::Current();
    // EdgeSurfaceMesh::Rebuild uses both siblings without testing for null, so it depends on this
    // declaration.
    registry.RegisterComponent<EdgeSurfaceMesh>().Needs<engine::EdgeCollider2D, engine::MeshFilter>();
    registry.RegisterComponent<Spline2dMeshGenerator>().Needs<Spline2dController>();
    registry.RegisterComponent<Spline2dToCollider>().Needs<Spline2dController>();
    registry.RegisterComponent<Spline2dObjectPlacer>().Needs<Spline2dController>().NeedsField("_container");
    // No controller is required here: Spline2dEnding can refer to one elsewhere or find a
    // parent's, and does nothing without one.
    registry.RegisterComponent<Spline2dEnding>();
    registry.RegisterDataAsset<Spline2dMeshCircleForm>();
    registry.RegisterDataAsset<Spline2dMeshCustomForm>();
    registry.RegisterDataAsset<SurfaceShading>();
}

}  // namespace clamber
