#pragma once

#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "level/geometry/Spline2dPoint.h"

namespace clamber {

// Samples splines into polylines; every generated surface, collider and camera track comes from CreateCurve.
class BezierHelp {
public:
    // Tangents are offsets from their anchors; t is not clamped.
    static glm::vec2 CalculateBezierSegmentPoint(glm::vec2 start, glm::vec2 end, glm::vec2 startTangent,
                                                 glm::vec2 endTangent, float t);

    // (pointsPerSegment - 1) * (count - 1) + 1 points: the anchors themselves, and between each pair the curve
    // at t = 1/n, 2/n, ... (n-2)/n. Throws ArgumentError when pointsPerSegment < 2 or the list is empty.
    static std::vector<glm::vec2> CreateCurve(std::span<const Spline2dPoint> points, int pointsPerSegment);
    // The same into `result`, which must hold at least CurveLength points (ArgumentError otherwise).
    static void CreateCurve(std::span<glm::vec2> result, std::span<const Spline2dPoint> points, int pointsPerSegment);

    static size_t CurveLength(size_t pointsCount, int pointsPerSegment);
};

}  // namespace clamber
