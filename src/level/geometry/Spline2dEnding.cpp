/*
 * Places an object at the first or last anchor of a spline. Awake settles which controller to use
 * and calls UpdateEnding, which derives the outward direction, turns the object if asked and then
 * sets its position. Nothing here listens to the spline, so after a change UpdateEnding has to be
 * called again.
 */
#include "level/geometry/Spline2dEnding.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldBinder.h"
#include "level/geometry/Spline2dController.h"

namespace clamber {

void Spline2dEnding::Bind(engine::FieldBinder& binder) {
    binder.Field("_spline2dController", _spline2dController);
    binder.Field("_followDirection", _followDirection);
    binder.Field("_offset", _offset);
    binder.Field("_start", _start);
}

void Spline2dEnding::Awake() {
    // A controller bound from the level data takes precedence over one found among the parents.
    if (_spline2dController == nullptr) {
        _spline2dController = gameObject().GetComponentInParent<Spline2dController>();
    }
    UpdateEnding();
}

void Spline2dEnding::UpdateEnding() {
    if (_spline2dController == nullptr || _spline2dController->PointsCount() < 2) {
        return;
    }
    const auto& points = _spline2dController->Points();
    const int anchor = _start ? 0 : _spline2dController->PointsCount() - 1;
    const Spline2dPoint& end = points[static_cast<size_t>(anchor)];
    const Spline2dPoint& neighbour = points[static_cast<size_t>(_start ? 1 : anchor - 1)];
    // Out of the spline: against the handle the curve leaves or arrives along, else away from the next anchor.
    glm::vec2 outward = _start ? -end.RightTangent : -end.LeftTangent;
    // A handle this short gives no usable direction.
    if (glm::length(outward) <= 1e-5f) {
        outward = end.Position - neighbour.Position;
    }
    glm::vec3 offset = _offset;
    if (_followDirection && glm::length(outward) > 1e-5f) {
        // An outward direction of (0, 1) turns the object by 90 degrees, and an offset of (1, 0,
        // 0) becomes (0, 1, 0).
        glm::quat turn = glm::angleAxis(std::atan2(outward.y, outward.x), glm::vec3(0, 0, 1));
        transform().SetRotation(turn);
        offset = turn * offset;
    }
    glm::vec2 world = _spline2dController->GetPointWorld(anchor);
    // The anchor contributes z = 0, so the object's depth comes from the offset alone.
    transform().SetPosition(glm::vec3(world, 0.0f) + offset);
}

}  // namespace clamber
