/*
 * Checks cubic Bezier evaluation for one spline segment and the sampling of whole splines built on
 * it. Single points are compared with values worked out by hand. That evaluator then serves as the
 * reference for the interior samples of whole curves. Curves are built in two forms, one returning
 * a vector and one filling a buffer of the caller's, and both must agree. Bad arguments must end
 * in ArgumentError.
 */
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "level/geometry/ArgumentError.h"
#include "level/geometry/BezierHelp.h"

namespace clamber {
namespace {

// A segment is shaped by the handles that face each other, the right one of its first anchor and
// the left one of its second. The outer two handles belong to neighbouring segments.
glm::vec2 B(const Spline2dPoint& from, const Spline2dPoint& to, float t) {
    return BezierHelp::CalculateBezierSegmentPoint(from.Position, to.Position, from.RightTangent, to.LeftTangent, t);
}

void ExpectNear(glm::vec2 actual, glm::vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
}

TEST(BezierHelpTest, SegmentPointAddsTangentsToTheirAnchorsAndIsNotClamped) {
    // start (0,0) with handle (1,0), end (3,0) with handle (0,3): control points (0,0) (1,0) (3,3) (3,0).
    struct Case {
        float t;
        glm::vec2 expected;
    };
    // At t = 0.5 x is 3/8 * 1 + 3/8 * 3 + 1/8 * 3 = 1.875. At t = 2 it is 6 * 1 - 12 * 3 + 8 * 3 =
    // -6, a value that clamping t to 1 would turn into 3.
    const Case cases[] = {
        {0.0f, {0.0f, 0.0f}},
        {1.0f, {3.0f, 0.0f}},
        {0.5f, {1.875f, 1.125f}},  // weights 1/8, 3/8, 3/8, 1/8
        {2.0f, {-6.0f, -36.0f}},   // u = -1: weights -1, 6, -12, 8
    };
    for (const Case& c : cases) {
        ExpectNear(BezierHelp::CalculateBezierSegmentPoint({0, 0}, {3, 0}, {1, 0}, {0, 3}, c.t), c.expected,
                   "t = " + std::to_string(c.t));
    }
}

TEST(BezierHelpTest, CurveKeepsAnchorsAndSamplesEachSegmentAtMultiplesOfOneOverN) {
    const std::vector<Spline2dPoint> points = {
        {{0, 0}, {-1, 0}, {1, 1}},
        {{4, 0}, {-1, 1}, {1, -1}},
        {{8, 2}, {0, -1}, {0, 1}},
    };
    struct Case {
        size_t anchors;
        int pointsPerSegment;
        std::vector<float> interiorT;  // per segment, the sampled t values
    };
    // With n points per segment the samples stand at i / n for i up to n - 2, and the next anchor
    // takes the last place. For n = 4 that gives 1/4, 1/2 and then the anchor.
    const Case cases[] = {
        {1, 2, {}},
        {1, 5, {}},
        {2, 2, {}},
        {2, 3, {1.0f / 3.0f}},  // not 1/2
        {3, 4, {0.25f, 0.5f}},  // the step from 1/2 to the anchor is twice as long
        {3, 5, {0.2f, 0.4f, 0.6f}},
    };
    for (const Case& c : cases) {
        std::span<const Spline2dPoint> used(points.data(), c.anchors);
        std::string name = std::to_string(c.anchors) + " anchors, " + std::to_string(c.pointsPerSegment) + " per";
        std::vector<glm::vec2> curve = BezierHelp::CreateCurve(used, c.pointsPerSegment);
        // Neighbouring segments share an anchor, so each adds n - 1 points: 3 anchors at 4 per
        // segment give 3 * 2 + 1 = 7.
        size_t stride = static_cast<size_t>(c.pointsPerSegment - 1);
        ASSERT_EQ(curve.size(), stride * (c.anchors - 1) + 1) << name;
        for (size_t a = 0; a < c.anchors; ++a) {
            EXPECT_EQ(curve[stride * a], points[a].Position) << name << ": anchor " << a << " is stored exactly";
        }
        // A single anchor has no segment, so this loop is skipped and its cases need no interior t
        // values.
        for (size_t s = 0; s + 1 < c.anchors; ++s) {
            ASSERT_EQ(c.interiorT.size(), stride - 1) << name;
            for (size_t i = 0; i < c.interiorT.size(); ++i) {
                ExpectNear(curve[stride * s + i + 1], B(points[s], points[s + 1], c.interiorT[i]),
                           name + ": segment " + std::to_string(s) + " sample " + std::to_string(i + 1));
            }
        }

        // The buffer is two places longer than the curve and filled with a marker value, so a
        // larger buffer must be accepted and its last place left alone.
        std::vector<glm::vec2> filled(curve.size() + 2, glm::vec2(-7.0f));
        BezierHelp::CreateCurve(filled, used, c.pointsPerSegment);
        EXPECT_EQ(std::vector<glm::vec2>(filled.begin(), filled.begin() + static_cast<long>(curve.size())), curve)
            << name << ": both forms agree";
        EXPECT_EQ(filled.back(), glm::vec2(-7.0f)) << name << ": nothing written past the curve";
    }
}

TEST(BezierHelpTest, RejectsTooFewSamplesEmptySplinesAndShortResults) {
    const std::vector<Spline2dPoint> points = {{{0, 0}, {}, {}}, {{1, 0}, {}, {}}, {{2, 0}, {}, {}}};
    for (int pointsPerSegment : {1, 0, -3}) {
        // Caught by hand because the message and the parameter name are both checked, which
        // EXPECT_THROW can't do.
        try {
            BezierHelp::CreateCurve(points, pointsPerSegment);
            ADD_FAILURE() << pointsPerSegment << " accepted";
        } catch (const ArgumentError& error) {
            EXPECT_STREQ(error.what(), "should be 2 or more");
            EXPECT_EQ(error.paramName(), "pointsPerSegment");
        }
        std::vector<glm::vec2> result(10);
        EXPECT_THROW(BezierHelp::CreateCurve(result, points, pointsPerSegment), ArgumentError);
    }
    EXPECT_THROW(BezierHelp::CreateCurve(std::span<const Spline2dPoint>(), 2), ArgumentError);
    std::vector<glm::vec2> tooShort(4);  // 3 anchors at 3 per segment need 5
    EXPECT_THROW(BezierHelp::CreateCurve(tooShort, points, 3), ArgumentError);
}

}  // namespace
}  // namespace clamber
