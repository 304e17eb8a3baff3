/*
 * Turns a spline's anchors and handles into a polyline. The CreateCurve that returns a vector
 * sizes it with CurveLength and passes it to the span overload, which samples each segment through
 * CalculateBezierSegmentPoint. Bad arguments throw before any point is written, and no state is
 * kept between calls.
 */
#include "level/geometry/BezierHelp.h"

#include <string>

#include "level/geometry/ArgumentError.h"

namespace clamber {

namespace {

void CheckPointsPerSegment(int pointsPerSegment) {
    if (pointsPerSegment < 2) {
        throw ArgumentError("should be 2 or more", "pointsPerSegment");
    }
}

}  // namespace

glm::vec2 BezierHelp::CalculateBezierSegmentPoint(glm::vec2 start, glm::vec2 end, glm::vec2 startTangent,
                                                  glm::vec2 endTangent, float t) {
    float u = 1.0f - t;
    // The cubic Bernstein form; start + startTangent and end + endTangent are the two inner
    // control points, because handles are stored relative to their anchors.
    return u * u * u * start + 3.0f * u * u * t * (start + startTangent) + 3.0f * u * t * t * (end + endTangent) +
           t * t * t * end;
}

size_t BezierHelp::CurveLength(size_t pointsCount, int pointsPerSegment) {
    // Without this check the unsigned pointsCount - 1 would wrap around to a huge length.
    if (pointsCount == 0) {
        throw ArgumentError("spline has no points", "points");
    }
    // Neighbouring segments share an anchor, so it counts once: 3 anchors at 5 points per segment
    // give 4 * 2 + 1 = 9.
    return static_cast<size_t>(pointsPerSegment - 1) * (pointsCount - 1) + 1;
}

std::vector<glm::vec2> BezierHelp::CreateCurve(std::span<const Spline2dPoint> points, int pointsPerSegment) {
    // Checked before sizing: a count below 2 would give a meaningless (even negative) length.
    CheckPointsPerSegment(pointsPerSegment);
    std::vector<glm::vec2> result(CurveLength(points.size(), pointsPerSegment));
    CreateCurve(result, points, pointsPerSegment);
    return result;
}

void BezierHelp::CreateCurve(std::span<glm::vec2> result, std::span<const Spline2dPoint> points, int pointsPerSegment) {
    CheckPointsPerSegment(pointsPerSegment);
    size_t length = CurveLength(points.size(), pointsPerSegment);
    // A longer buffer is accepted; points past the computed length keep their old values.
    if (result.size() < length) {
        throw ArgumentError(
            "curve result too short: " + std::to_string(result.size()) + " of " + std::to_string(length) + " points",
            "result");
    }
    const size_t stride = static_cast<size_t>(pointsPerSegment - 1);
    // With 5 points per segment the step is 0.2 and the stride 4, so the inner loop samples t =
    // 0.2, 0.4 and 0.6, and the anchor stands at t = 1.
    const float step = 1.0f / static_cast<float>(pointsPerSegment);
    result[0] = points[0].Position;
    for (size_t s = 0; s + 1 < points.size(); ++s) {
        const Spline2dPoint& from = points[s];
        const Spline2dPoint& to = points[s + 1];
        // Anchors are copied rather than evaluated, so they carry no rounding error.
        result[stride * (s + 1)] = to.Position;
        // A running sum, as the authored levels were sampled; the last step up to the anchor is twice as long.
        float t = step;
        for (size_t i = 1; i < stride; ++i) {
            result[stride * s + i] =
                CalculateBezierSegmentPoint(from.Position, to.Position, from.RightTangent, to.LeftTangent, t);
            t += step;
        }
    }
}

}  // namespace clamber
