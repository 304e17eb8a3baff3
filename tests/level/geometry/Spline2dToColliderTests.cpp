/*
 * Checks that Spline2dToCollider copies a sampled spline into an EdgeCollider2D, once on loading
 * and again when the spline's tangents are smoothed. The first test compares the points with
 * BezierHelp's own curve and then casts a ray at the surface; the second edits the spline step by
 * step, with the component enabled and then disabled.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "level/geometry/BezierHelp.h"
#include "level/geometry/GeometryScene.h"
#include "level/geometry/Spline2dToCollider.h"

namespace clamber {
namespace {

TEST(Spline2dToColliderTest, LoadedLevelStandsOnItsSplineBeforeTheFirstPhysicsStep) {
    GeometryScene world;
    engine::Scene& scene = world.Load(R"({"id": "ground", "transform": {"position": [10, 0]}, "components": [
        {"type": "Spline2dController", "_points": [{"Position": [0, 0], "RightTangent": [1, 1]},
            {"Position": [4, 2], "LeftTangent": [-1, 0], "RightTangent": [1, 0]}, {"Position": [8, 0]}]},
        {"type": "EdgeCollider2D"},
        {"type": "Spline2dToCollider", "_edgeCollider": {"ref": "ground", "component": "EdgeCollider2D"}}]})");
    engine::GameObject& ground = *scene.FindByIdPath("ground");
    const auto& points = ground.GetComponent<engine::EdgeCollider2D>()->points();
    // Each of the two segments adds nine points and the starting anchor one more: 2 * 9 + 1 = 19.
    EXPECT_EQ(points.size(), 19u) << "three anchors sampled ten to a segment";
    EXPECT_EQ(points, BezierHelp::CreateCurve(ground.GetComponent<Spline2dController>()->Points(), 10))
        << "in the spline's own frame";

    // The middle anchor is (4, 2) in the spline's frame and the object stands at x = 10, so the
    // ray falls at x = 14. Its handles are level, which makes the surface flat around the point
    // hit.
    engine::RaycastHit2D hit = engine::Physics2D::RayCast({14, 10}, {0, -1});
    ASSERT_TRUE(hit) << "the surface is there without a step having run";
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f) << "the middle anchor, moved with the object";
}

TEST(Spline2dToColliderTest, FollowsTheSplineWhenItsTangentsAreSmoothedWhileEnabled) {
    GeometryScene world;
    engine::Scene& scene = world.Load(R"({"id": "ground", "components": [
        {"type": "Spline2dController", "_points": [{"Position": [0, 0]}, {"Position": [4, 0]}]},
        {"type": "EdgeCollider2D"},
        {"type": "Spline2dToCollider", "_pointsPerSegment": 2,
         "_edgeCollider": {"ref": "ground", "component": "EdgeCollider2D"}}]})");
    engine::GameObject& ground = *scene.FindByIdPath("ground");
    auto& spline = *ground.GetComponent<Spline2dController>();
    auto& edge = *ground.GetComponent<engine::EdgeCollider2D>();

    spline.SetPointLocal(1, {4, 3});
    // The last sample is the end anchor itself, so it can be compared exactly and shows which
    // version of the spline the collider holds.
    EXPECT_EQ(edge.points().back(), glm::vec2(4, 0)) << "a moved anchor alone changes nothing";
    spline.SmoothTangents();
    EXPECT_EQ(edge.points().back(), glm::vec2(4, 3));

    // After this the anchor moves to y = 5 and the spline is smoothed again, the same pair of
    // calls that updated the collider before; the edge must still end at y = 3.
    ground.GetComponent<Spline2dToCollider>()->SetEnabled(false);
    spline.SetPointLocal(1, {4, 5});
    spline.SmoothTangents();
    EXPECT_EQ(edge.points().back(), glm::vec2(4, 3)) << "disabled, it no longer listens";
}

}  // namespace
}  // namespace clamber
