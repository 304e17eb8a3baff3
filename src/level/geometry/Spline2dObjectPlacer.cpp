/*
 * Scatters copies of template objects along a spline and around the outline of a form. Spline
 * updates while the component is enabled only raise `_updateNeeded`; the work happens when
 * PlaceObjects is called. That samples the spline, walks it once for each valid spawn entry in
 * random steps, and asks Place for each copy's position and rotation. Place in turn uses
 * PointAlong for the spot on the spline and OutlineHit for the spot on the outline.
 */
#include "level/geometry/Spline2dObjectPlacer.h"

#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldBinder.h"
#include "level/geometry/ASpline2dMeshForm.h"
#include "level/geometry/BezierHelp.h"
#include "level/geometry/Spline2dController.h"

namespace clamber {
namespace {

// The ray is this long: far beyond any outline, which are a few units across.
constexpr float kRayLength = 100.0f;

glm::vec2 Normalize(glm::vec2 v) {
    float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec2(0.0f);
}

float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Summed length of the polyline's segments, leaving out its last six: the ends of a spline are where it meets
// other pieces, and decoration there would poke out of the joint.
float PlacementLength(const std::vector<glm::vec2>& polyline) {
    float length = 0.0f;
    // Of 21 points and 20 segments the first 14 count; with 7 points or fewer the length is 0.
    // Writing i + 7 avoids subtracting from an unsigned size, which would wrap round on a short
    // polyline.
    for (size_t i = 0; i + 7 < polyline.size(); ++i) {
        length += glm::length(polyline[i + 1] - polyline[i]);
    }
    return length;
}

}  // namespace

void Spline2dObjectPlacer::Bind(engine::FieldBinder& binder) {
    binder.Field("_freeze", _freeze);
    binder.Field("_spawnEntries", _spawnEntries);
    binder.Field("_container", _container);
    if (binder.BeginField("_pointsPerSegment")) {
        engine::BindValue(binder, _pointsPerSegment);
        if (binder.loading() && (_pointsPerSegment < 2 || _pointsPerSegment > kMaxPointsPerSegment)) {
            binder.Fail("should be 2 to " + std::to_string(kMaxPointsPerSegment) + ", found " +
                        std::to_string(_pointsPerSegment));
        }
        binder.EndField();
    }
    binder.Field("_form", _form);
}

void Spline2dObjectPlacer::OnEnable() {
    _spline2dController = gameObject().GetComponent<Spline2dController>();
    _splineUpdates.Follow(_spline2dController, [this] { OnSettingsChanged(); });
}

void Spline2dObjectPlacer::OnDisable() {
    _splineUpdates.Stop();
}

void Spline2dObjectPlacer::OnSettingsChanged() {
    if (!_freeze) {
        _updateNeeded = true;
    }
}

std::vector<engine::GameObject*> Spline2dObjectPlacer::PlaceObjects() {
    std::vector<engine::GameObject*> placed;
    _updateNeeded = false;
    Spline2dController* spline = gameObject().GetComponent<Spline2dController>();
    // Returns before anything is destroyed, so copies already placed stay when the settings or the
    // spline can't be used.
    if (_spawnEntries.empty() || _container == nullptr || spline == nullptr || !spline->Problem().empty()) {
        return placed;
    }
    std::vector<engine::Transform*> old = _container->children();
    for (engine::Transform* child : old) {
        engine::Destroy(child->gameObject());
    }
    const std::vector<glm::vec2> polyline = BezierHelp::CreateCurve(spline->Points(), _pointsPerSegment);
    const float length = PlacementLength(polyline);
    const glm::vec3 origin = spline->transform().position();
    for (const SpawnEntry& entry : _spawnEntries) {
        if (!entry.IsValid()) {
            continue;
        }
        // Each step is drawn anew. Steps of 2, 3 and 2.5 on a length of 7 place copies at 2 and 5
        // and stop at 7.5. The walk relies on steps that move forward to reach its end.
        for (float distance = entry._distanceRange.Randomized(); distance < length;
             distance += entry._distanceRange.Randomized()) {
            Placement placement = Place(entry, polyline, distance);
            engine::GameObject& copy = engine::Instantiate(*entry._template, _container);
            copy.transform().SetPosition(glm::vec3(origin.x, origin.y, 0.0f) + placement.position);
            copy.transform().SetRotation(placement.rotation);
            placed.push_back(&copy);
        }
    }
    return placed;
}

std::pair<glm::vec2, size_t> Spline2dObjectPlacer::PointAlong(const std::vector<glm::vec2>& polyline, float distance) {
    float walked = 0.0f;
    for (size_t i = 0; i + 1 < polyline.size(); ++i) {
        float segment = glm::length(polyline[i + 1] - polyline[i]);
        // On (0, 0), (4, 0), (4, 3) a distance of 5 uses up the first 4 units and goes a third
        // into the next segment, giving (4, 1) and index 1. Segments of no length are passed over,
        // as they would divide by zero.
        if (walked + segment >= distance && segment > 0.0f) {
            return {polyline[i] + (polyline[i + 1] - polyline[i]) * ((distance - walked) / segment), i};
        }
        walked += segment;
    }
    // Past the end the last point comes with the last segment's index, so on a polyline of two or
    // more points Place can still read the point after it.
    return {polyline.back(), polyline.size() >= 2 ? polyline.size() - 2 : 0};
}

std::optional<glm::vec2> Spline2dObjectPlacer::OutlineHit(const std::vector<glm::vec2>& outline, float angleDegrees) {
    const float angle = -glm::radians(angleDegrees);  // clockwise
    const glm::vec2 ray = glm::vec2(-kRayLength * std::cos(angle), -kRayLength * std::sin(angle));
    std::optional<float> nearest;
    for (size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 a = outline[i];
        const glm::vec2 edge = outline[(i + 1) % outline.size()] - a;
        const float denominator = Cross(ray, edge);
        if (std::abs(denominator) < 1e-9f) {
            continue;
        }
        // Solves ray * along = a + edge * across. At 0 degrees the ray is (-100, 0); for the edge
        // from (-2, -1) to (-2, 1) the denominator is -200, along is 0.02 and across 0.5, so the
        // hit is (-2, 0).
        const float along = Cross(a, edge) / denominator;  // fraction of the ray
        const float across = Cross(a, ray) / denominator;  // fraction of the edge
        if (along >= 0.0f && along <= 1.0f && across >= 0.0f && across <= 1.0f && (!nearest || along < *nearest)) {
            nearest = along;
        }
    }
    if (!nearest) {
        return std::nullopt;
    }
    return ray * *nearest;
}

Spline2dObjectPlacer::Placement Spline2dObjectPlacer::Place(const SpawnEntry& entry,
                                                            const std::vector<glm::vec2>& polyline,
                                                            float distance) const {
    const auto [point, segment] = PointAlong(polyline, distance);
    const glm::vec2 direction = Normalize(polyline[segment + 1] - polyline[segment]);
    const float angle = entry._placeAngle.Randomized();
    glm::vec2 onOutline(0.0f);
    if (_form != nullptr) {
        onOutline = OutlineHit(_form->GetForm(), angle).value_or(glm::vec2(0.0f));
        // A positive distance pulls the point towards the outline's origin: (-2, 0) with 0.5
        // becomes (-1.5, 0). After a miss the point is zero and Normalize keeps it there, on the
        // spline itself.
        onOutline -= Normalize(onOutline) * entry._distanceFromBorder;
    }
    // The outline stands across the spline as the mesh generator sweeps it: x away from the camera, y to the
    // right of the direction of travel.
    const glm::vec3 offset = onOutline.x * glm::vec3(0, 0, 1) + onOutline.y * glm::vec3(direction.y, -direction.x, 0);
    Placement placement;
    placement.position = glm::vec3(point, 0.0f) + offset;
    const glm::quat along = entry._adjustRotationToSpline
                                ? glm::angleAxis(std::atan2(direction.y, direction.x), glm::vec3(0, 0, 1))
                                : glm::quat(1, 0, 0, 0);
    const float yTurn = glm::radians(entry._yRotation.Randomized());
    const float xTurn = glm::radians(entry._xRotation.Randomized());
    // The product applies from right to left: the x turn, then the y turn, then the turn into the
    // spline's direction, so the random turns come before the copy is lined up.
    placement.rotation = along * glm::angleAxis(yTurn, glm::vec3(0, 1, 0)) * glm::angleAxis(xTurn, glm::vec3(1, 0, 0));
    return placement;
}

}  // namespace clamber
