/*
 * Checks ray casts and point queries against colliders placed in a running test world. The
 * parameterized suite builds the same four colliders for each ray and compares the closest hit
 * with the expected one. The remaining tests change transforms, points or sizes and query again
 * straight away, without stepping the world in between. Rays and points treat triggers
 * differently: a ray passes through them, while a point inside one finds it.
 */
#include <gtest/gtest.h>

#include "PhysicsTestWorld.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"

namespace engine {
namespace {

using test::PhysicsTestWorld;

// Layer numbers, not masks: a query mask needs the bit at that position, as the shifts further
// down make it.
constexpr int32_t kGround = 3;
constexpr int32_t kOther = 5;

class QueryTest : public ::testing::Test {
protected:
    // Takes world coordinates for both ends, since the object sits at the origin. The result is
    // typed as the base collider, so a test that wants to set points again has to cast it back.
    Collider2D& Edge(const char* name, glm::vec2 a, glm::vec2 b, int32_t layer = kGround) {
        auto& edge = world.Object(name, glm::vec2(0.0f), layer).AddComponent<EdgeCollider2D>();
        edge.SetPoints({a, b});
        return edge;
    }

    PhysicsTestWorld world;
};

// One ray and what it should find. For a case that expects no hit, distance and normal are not
// looked at.
struct RayCase {
    const char* name;
    glm::vec2 origin;
    glm::vec2 direction;
    float length;
    uint32_t mask;
    const char* expected;  // the hit collider's object, or "" for none
    float distance;
    glm::vec2 normal;
};

class RayCastTest : public QueryTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayCastTest, FindsTheClosestSolidColliderOnTheMask) {
    // A wall at x = 2 and one at x = 4 (another layer); a trigger at x = 1; a box around x = -3.
    Edge("near", {2.0f, -1.0f}, {2.0f, 1.0f});
    Edge("far", {4.0f, -1.0f}, {4.0f, 1.0f}, kOther);
    auto& trigger = world.Object("trigger", glm::vec2(1.0f, 0.0f), kGround).AddComponent<BoxCollider2D>();
    // This box reaches from x = 0.5 to 1.5, in front of the near wall. If rays counted triggers, a
    // ray from the origin to the right would stop at 0.5 instead of 2.
    trigger.SetIsTrigger(true);
    world.Object("box", glm::vec2(-3.0f, 0.0f), kGround).AddComponent<BoxCollider2D>();

    const RayCase& c = GetParam();
    RaycastHit2D hit = Physics2D::RayCast(c.origin, c.direction, c.length, c.mask);
    // A miss has no distance, normal or point to compare, so the case ends here. The message that
    // reads the collider is only evaluated when the expectation fails, which means there was a
    // hit.
    if (c.expected[0] == '\0') {
        EXPECT_FALSE(hit) << "hit " << hit.collider->gameObject().name();
        return;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 1e-5f);
    EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-5f);
    EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-5f);
    // The direction is normalized because distance is in world units, not in multiples of the
    // direction: with direction (5, 0) and distance 2 the point is (2, 0), not (10, 0).
    EXPECT_NEAR(glm::distance(hit.point, c.origin + glm::normalize(c.direction) * c.distance), 0.0f, 1e-5f);
}

constexpr uint32_t kAll = Physics2D::kAllLayers;
// 1 shifted by 3 gives 8, a mask with only the ground layer's bit set.
constexpr uint32_t kGroundOnly = 1u << kGround;
constexpr uint32_t kOtherOnly = 1u << kOther;

INSTANTIATE_TEST_SUITE_P(
    Rays, RayCastTest,
    ::testing::Values(
        RayCase{"TriggersAreSeenThrough", {0, 0}, {1, 0}, 10, kAll, "near", 2, {-1, 0}},
        RayCase{"DirectionNeedNotBeUnit", {0, 0}, {5, 0}, 10, kAll, "near", 2, {-1, 0}},
        RayCase{"OtherLayersAreSeenThrough", {0, 0}, {1, 0}, 10, kOtherOnly, "far", 4, {-1, 0}},
        RayCase{"EdgesAreHitFromBehindWithTheNormalFacingTheRay", {3, 0}, {-1, 0}, 10, kGroundOnly, "near", 1, {1, 0}},
        RayCase{"TooShortMisses", {0, 0}, {1, 0}, 1.5f, kAll, "", 0, {}},
        RayCase{"ExactLengthReaches", {0, 0}, {1, 0}, 2, kAll, "near", 2, {-1, 0}},
        RayCase{"AStartInsideASolidShapeSeesPastIt", {-3, 0}, {1, 0}, 10, kAll, "near", 5, {-1, 0}},
        RayCase{"BoxFromOutside", {0, 0}, {-1, 0}, 10, kAll, "box", 2.5f, {1, 0}},
        RayCase{"ZeroDirectionFindsNothing", {0, 0}, {0, 0}, 10, kAll, "", 0, {}},
        RayCase{"ZeroLengthFindsNothing", {1.999f, 0}, {1, 0}, 0, kAll, "", 0, {}},
        RayCase{"BrokenDirectionFindsNothing", {0, 0}, {NAN, 1}, 10, kAll, "", 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueryTest, MovedTurnedAndScaledCollidersAreFoundWhereTheirTransformsPutThem) {
    Collider2D& wall = Edge("wall", {0.0f, -1.0f}, {0.0f, 1.0f});
    Transform& t = wall.transform();
    // A miss gives NaN, which fails every EXPECT_NEAR, so a lost collider can't pass for one at
    // some coordinate.
    auto hitX = [&](glm::vec2 origin, glm::vec2 direction) {
        RaycastHit2D hit = Physics2D::RayCast(origin, direction, 20.0f, kAll);
        return hit ? hit.point : glm::vec2(NAN);
    };
    EXPECT_NEAR(hitX({-5, 0}, {1, 0}).x, 0.0f, 1e-5f);

    t.SetPosition(glm::vec3(3.0f, 0.0f, 0.0f));
    EXPECT_NEAR(hitX({-5, 0}, {1, 0}).x, 3.0f, 1e-5f) << "a query right after a move sees it, no step needed";

    t.SetEulerAngles(glm::vec3(0.0f, 0.0f, 90.0f));  // now lies along x from 2 to 4
    // x = 3.5 lies beside the upright wall at x = 3, so only the turned one can be hit here.
    EXPECT_NEAR(hitX({3.5f, 5}, {0, -1}).y, 0.0f, 1e-5f);
    EXPECT_FALSE(Physics2D::RayCast({-5, 0.5f}, {1, 0}, 20.0f, kAll)) << "no longer upright";

    // The half length of 1 becomes 2.5 around x = 3. The next ray at 5.25 would miss the unscaled
    // wall, which ends at 4.
    t.SetLocalScale(glm::vec3(1.0f, 2.5f, 1.0f));  // from 0.5 to 5.5 along x
    EXPECT_NEAR(hitX({5.25f, 5}, {0, -1}).y, 0.0f, 1e-5f);

    GameObject& parent = world.Object("parent");
    // The parent is still at the origin, so attaching to it leaves the wall in place; the move by
    // -2 that follows is what takes it to y = -2.
    t.SetParent(&parent.transform());
    parent.transform().SetPosition(glm::vec3(0.0f, -2.0f, 0.0f));
    EXPECT_NEAR(hitX({5.25f, 5}, {0, -1}).y, -2.0f, 1e-5f) << "moving an ancestor moves it too";
}

TEST_F(QueryTest, OverlapPointTellsInsideFromOutside) {
    // An L-shaped polygon: the notch at the top right is outside.
    auto& ell = world.Object("ell", glm::vec2(0.0f), kGround).AddComponent<PolygonCollider2D>();
    // The corner at (1, 1) makes the outline concave. A convex hull of these points would contain
    // (1.5, 0.5) and also come close to the notch, so both arms and the notch are probed
    // separately.
    ell.SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    auto& coin = world.Object("coin", glm::vec2(5.0f, 0.0f), kOther).AddComponent<CircleCollider2D>();
    coin.SetIsTrigger(true);
    Edge("edge", {-5, -5}, {5, -5});

    EXPECT_TRUE(ell.OverlapPoint({0.5f, 1.5f}));
    EXPECT_TRUE(ell.OverlapPoint({1.5f, 0.5f}));
    EXPECT_FALSE(ell.OverlapPoint({1.5f, 1.5f})) << "the notch";
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f}), &ell);
    EXPECT_EQ(Physics2D::OverlapPoint({5.1f, 0.0f}), &coin) << "triggers count for points";
    // The same point as before, but the coin's layer 5 is not in the mask.
    EXPECT_EQ(Physics2D::OverlapPoint({5.1f, 0.0f}, kGroundOnly), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, -5.0f}), nullptr) << "edges have no inside";
}

TEST_F(QueryTest, EdgePointsSetAtRunTimeReplaceTheShape) {
    // The cast is valid because Edge adds an EdgeCollider2D and returns that very component.
    auto& edge = static_cast<EdgeCollider2D&>(Edge("edge", {-1, 0}, {1, 0}));
    edge.SetPoints({{-1, 2}, {0, 3}, {1, 2}});
    // Going up at x = 0.5, the ray would meet the old segment at y = 0 first. The new one from (0,
    // 3) to (1, 2) is crossed halfway, at y = 2.5.
    RaycastHit2D hit = Physics2D::RayCast({0.5f, -5}, {0, 1}, 10, kAll);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.y, 2.5f, 1e-5f) << "the old segment at y 0 is gone";
    edge.SetPoints({{0, 0}});
    EXPECT_FALSE(Physics2D::RayCast({0, 5}, {0, -1}, 10, kAll)) << "one point makes no segment";
}

TEST_F(QueryTest, DegenerateShapesAreLeftOutWithAWarning) {
    LogCapture log;
    auto& flat = world.Object("flat", glm::vec2(0.0f), kGround).AddComponent<PolygonCollider2D>();
    // Three points on one line enclose no area, so no shape can be made from them.
    flat.SetPoints({{0, 0}, {1, 0}, {2, 0}});
    auto& box = world.Object("box", glm::vec2(0.0f), kGround).AddComponent<BoxCollider2D>();
    box.SetSize({0.0f, 1.0f});
    // With both colliders left without a shape, the ray finds nothing although their objects are
    // still in the scene.
    EXPECT_FALSE(Physics2D::RayCast({0.5f, 5}, {0, -1}, 10, kAll));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "PolygonCollider2D on flat: 1 degenerate shape(s) left out"));
    box.SetSize({1.0f, 1.0f});
    EXPECT_TRUE(Physics2D::RayCast({0.0f, 5}, {0, -1}, 10, kAll)) << "a fixed size makes the shape again";
}

}  // namespace
}  // namespace engine
