/*
 * Samples the spline of its object and gives the points to an edge collider. Awake finds the
 * spline and fills the collider for the first time; between OnEnable and OnDisable each update of
 * the whole spline runs Rebuild again. Rebuild does nothing without a collider or a spline, and
 * answers an unusable spline with an error.
 */
#include "level/geometry/Spline2dToCollider.h"

#include <string>

#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/data/FieldBinder.h"
#include "engine/physics/EdgeCollider2D.h"
#include "level/geometry/BezierHelp.h"
#include "level/geometry/Spline2dController.h"

namespace clamber {

void Spline2dToCollider::Bind(engine::FieldBinder& binder) {
    binder.Field("_edgeCollider", _edgeCollider);
    if (binder.BeginField("_pointsPerSegment")) {
        engine::BindValue(binder, _pointsPerSegment);
        if (binder.loading() && (_pointsPerSegment < 2 || _pointsPerSegment > kMaxPointsPerSegment)) {
            binder.Fail("should be 2 to " + std::to_string(kMaxPointsPerSegment) + ", found " +
                        std::to_string(_pointsPerSegment));
        }
        binder.EndField();
    }
}

void Spline2dToCollider::Awake() {
    // Levels store the spline, not the collider's points: they are made here, before the first physics step.
    _spline2dController = gameObject().GetComponent<Spline2dController>();
    Rebuild();
}

void Spline2dToCollider::OnEnable() {
    _spline2dController = gameObject().GetComponent<Spline2dController>();
    _splineUpdates.Follow(_spline2dController, [this] { Rebuild(); });
}

void Spline2dToCollider::OnDisable() {
    _splineUpdates.Stop();
}

void Spline2dToCollider::Rebuild() {
    if (_edgeCollider == nullptr || _spline2dController == nullptr) {
        return;
    }
    if (std::string problem = _spline2dController->Problem(); !problem.empty()) {
        throw engine::GameError("Spline2dToCollider " + gameObject().name() + ": " + problem);
    }
    // Reached only when Problem came back empty, so a spline that fails the check leaves the
    // collider's earlier points in place.
    _edgeCollider->SetPoints(BezierHelp::CreateCurve(_spline2dController->Points(), _pointsPerSegment));
}

}  // namespace clamber
