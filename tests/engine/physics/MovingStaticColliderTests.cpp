#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "PhysicsTestWorld.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"

namespace engine {
namespace {

using test::PhysicsTestWorld;
using test::ReportLog;

// Static colliders that keep moving (turning or shuttling surfaces without a Rigidbody2D) are moved in Box2D
// only when something looks near them; whatever looks must find them where their transforms are, and nothing
// where they were.
class MovingStaticColliderTest : public ::testing::Test {
protected:
    // A flat edge of many segments from x = -4 to 4 through its object's origin, like a spline surface.
    GameObject& Surface(glm::vec2 at) {
        GameObject& surface = world.Object("surface", at);
        std::vector<glm::vec2> points;
        for (int i = 0; i <= 40; ++i) {
            points.emplace_back(-4.0f + 0.2f * static_cast<float>(i), 0.0f);
        }
        surface.AddComponent<EdgeCollider2D>().SetPoints(points);
        return surface;
    }

    // Moves it a step at a time, as a moving surface does in its fixed update, with nothing looking.
    void Shift(GameObject& object, glm::vec2 by, float degrees, int steps) {
        Transform& t = object.transform();
        glm::vec3 from = t.position();
        for (int i = 1; i <= steps; ++i) {
            float part = static_cast<float>(i) / static_cast<float>(steps);
            t.SetPosition(from + glm::vec3(by * part, 0.0f));
            _angle += degrees / static_cast<float>(steps);
            t.SetEulerAngles(glm::vec3(0.0f, 0.0f, _angle));
            world.Step();
        }
    }

    PhysicsTestWorld world;

private:
    float _angle = 0.0f;  // of the one object a test shifts
};

TEST_F(MovingStaticColliderTest, RaysMeetItWhereItIsAndPassWhereItWas) {
    GameObject& surface = Surface({0.0f, 0.0f});
    Shift(surface, {30.0f, 5.0f}, 90.0f, 40);  // now upright at x = 30, from y = 1 to 9

    EXPECT_FALSE(Physics2D::RayCast({0.0f, 3.0f}, {0.0f, -1.0f}, 6.0f)) << "where it lay at first";
    EXPECT_FALSE(Physics2D::RayCast({-3.0f, -2.0f}, {1.0f, 1.0f}, 8.0f)) << "across where it lay";
    EXPECT_FALSE(Physics2D::RayCast({15.0f, 5.0f}, {0.0f, -1.0f}, 6.0f)) << "half way";
    RaycastHit2D hit = Physics2D::RayCast({20.0f, 7.0f}, {1.0f, 0.0f}, 20.0f);
    ASSERT_TRUE(hit) << "where its transform is now";
    EXPECT_NEAR(hit.point.x, 30.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    hit = Physics2D::RayCast({25.0f, 0.0f}, {1.0f, 1.0f}, 1000.0f);
    ASSERT_TRUE(hit) << "a long slanting ray";
    EXPECT_NEAR(hit.point.y, 5.0f, 1e-3f);

    Shift(surface, {-30.0f, -5.0f}, -90.0f, 3);
    EXPECT_FALSE(Physics2D::RayCast({20.0f, 7.0f}, {1.0f, 0.0f}, 20.0f)) << "gone from there again";
    EXPECT_TRUE(Physics2D::RayCast({2.0f, 3.0f}, {0.0f, -1.0f}, 6.0f)) << "and back at the start";
}

TEST_F(MovingStaticColliderTest, PointQueriesFindItWhereItIs) {
    GameObject& block = world.Object("block");
    auto& box = block.AddComponent<BoxCollider2D>();
    Shift(block, {10.0f, 0.0f}, 0.0f, 5);

    EXPECT_EQ(Physics2D::OverlapPoint({10.2f, 0.2f}), &box);
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f}), nullptr);
    Shift(block, {5.0f, 0.0f}, 0.0f, 5);
    EXPECT_TRUE(box.OverlapPoint({15.2f, 0.2f})) << "asked of the collider itself";
    EXPECT_FALSE(box.OverlapPoint({10.2f, 0.2f}));
}

TEST_F(MovingStaticColliderTest, AMovingBodyHearsItArriveAndLeave) {
    std::vector<std::string> lines;
    GameObject& runner = world.Object("runner", {20.0f, 0.3f});
    world.Body(runner, RigidbodyType2D::Kinematic, 0.0f);
    runner.AddComponent<CircleCollider2D>().SetRadius(0.45f);
    runner.AddComponent<ReportLog>(lines);
    GameObject& surface = Surface({0.0f, 0.0f});
    Shift(surface, {10.0f, 0.0f}, 0.0f, 10);
    ASSERT_TRUE(lines.empty());

    Shift(surface, {10.0f, 0.0f}, 0.0f, 10);
    EXPECT_EQ(lines, (std::vector<std::string>{"runner collision enter surface"}));
    Shift(surface, {0.0f, -5.0f}, 0.0f, 10);
    EXPECT_EQ(lines.back(), "runner collision exit surface");
}

TEST_F(MovingStaticColliderTest, ADynamicBodyLandsOnItWhereItWasMoved) {
    GameObject& crate = world.Object("crate", {12.0f, 3.0f});
    world.Body(crate, RigidbodyType2D::Dynamic);
    crate.AddComponent<BoxCollider2D>();
    GameObject& surface = Surface({0.0f, 0.0f});
    Shift(surface, {12.0f, 0.0f}, 0.0f, 12);
    world.Step(90);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f) << "the crate rests on the surface, not below it";
}

}  // namespace
}  // namespace engine
