#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/reactive/Disposable.h"
#include "level/geometry/SplineUpdates.h"

namespace engine {
class EdgeCollider2D;
}

namespace clamber {

class Spline2dController;

// Makes `_edgeCollider` follow the spline of its object: its points are the spline sampled with
// `_pointsPerSegment`, in the spline's frame. Set when the level loads and whenever the spline's tangents change.
class Spline2dToCollider : public engine::Component {
public:
    static constexpr int32_t kMaxPointsPerSegment = 1000;

    void Bind(engine::FieldBinder& binder) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Throws GameError for a spline that can't be sampled.
    void Rebuild();

private:
    engine::EdgeCollider2D* _edgeCollider = nullptr;
    int32_t _pointsPerSegment = 10;
    Spline2dController* _spline2dController = nullptr;
    SplineUpdates _splineUpdates;
};

}  // namespace clamber
