#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/reactive/IObservable.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"
#include "level/geometry/Spline2dPoint.h"

namespace clamber {

// Owns one authored spline: anchors with tangent handles in a frame that is the object's world position
// (x, y) only, rotation and scale ignored. The game reads the stored tangents as they are; the editing
// operations and the smoothing rule serve authoring tools. Indices outside the list throw ArgumentError.
class Spline2dController : public engine::Component {
public:
    void Bind(engine::FieldBinder& binder) override;

    // The index of an anchor whose position was set.
    engine::IObservable<int>& OnPointUpdated() { return _onPointUpdated; }
    // Tangents of the whole spline were recomputed.
    engine::IObservable<engine::Unit>& OnAllPointsUpdated() { return _onAllPointsUpdated; }

    const std::vector<Spline2dPoint>& Points() const { return _points; }
    int PointsCount() const { return static_cast<int>(_points.size()); }
    float tangentScale() const { return _tangentScale; }
    void SetTangentScale(float value) { _tangentScale = value; }
    // Replaces all anchors as stored, without smoothing or notification (levels and tests build splines so).
    void SetPoints(std::vector<Spline2dPoint> points) { _points = std::move(points); }

    glm::vec2 GetPointLocal(int index) const;
    void SetPointLocal(int index, glm::vec2 position);
    glm::vec2 GetPointWorld(int index) const;
    void SetPointWorld(int index, glm::vec2 position);

    glm::vec2 GetLeftTangent(int index) const;
    glm::vec2 GetRightTangent(int index) const;
    void SetLeftTangent(int index, glm::vec2 tangent);
    void SetRightTangent(int index, glm::vec2 tangent);

    // Keeps at least two anchors: false, and nothing changes, on a spline of two.
    bool TryRemovePoint(int index);
    // Inserts after anchor `index`.
    bool TryInsertPointWorld(int index, glm::vec2 position);
    bool TryInsertPointLocal(int index, glm::vec2 position);

    // Handles of interior anchors lie on the line perpendicular to the bisector of the directions to both
    // neighbours, each as long as `_tangentScale` times the distance to its neighbour; end handles point
    // along the end segments.
    void SmoothTangents();

    // Empty when the spline can be sampled into finite geometry, else what is wrong with it: fewer than two
    // anchors, or an anchor or handle end that isn't a finite number within kMaxCoordinate.
    std::string Problem() const;

    // Units from the controller's origin; far beyond any level, near enough that lengths stay finite.
    static constexpr float kMaxCoordinate = 1e6f;

private:
    Spline2dPoint& At(int index);
    const Spline2dPoint& At(int index) const;
    glm::vec2 ObjectOffset() const;

    engine::Subject<int> _onPointUpdated;
    engine::Subject<engine::Unit> _onAllPointsUpdated;
    std::vector<Spline2dPoint> _points;
    float _tangentScale = 0.1f;
};

void RegisterSplineTypes();

}  // namespace clamber
