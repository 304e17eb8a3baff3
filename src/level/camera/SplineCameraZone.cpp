/*
 * Samples the zone's spline into a list of world points on first request and hands out the stored
 * list from then on, so changes to the spline or the zone's position after that don't show.
 */
#include "level/camera/SplineCameraZone.h"

#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldBinder.h"
#include "engine/physics/Collider2D.h"
#include "level/geometry/BezierHelp.h"
#include "level/geometry/Spline2dController.h"

namespace clamber {

void SplineCameraZone::Bind(engine::FieldBinder& binder) {
    binder.Field("_spline", _spline);
    binder.Field("_collider", _collider);
}

const std::vector<glm::vec2>& SplineCameraZone::GetPoints() {
    if (!_points) {
        if (_spline == nullptr) {
            throw engine::GameError("SplineCameraZone " + gameObject().name() + " has no spline");
        }
        std::vector<glm::vec2> track = BezierHelp::CreateCurve(_spline->Points(), kTrackPointsPerSegment);
        glm::vec3 at = transform().position();
        for (glm::vec2& point : track) {
            // Only the zone's position is added, not its rotation or scale.
            point += glm::vec2(at.x, at.y);
        }
        // Stored once complete, so a call that threw leaves nothing behind.
        _points = std::move(track);
    }
    return *_points;
}

}  // namespace clamber
