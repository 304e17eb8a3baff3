/*
 * Checks how colliders without a Rigidbody2D are packed into shared ground bodies, and that they
 * leave them cleanly. The tests lay out rows of static boxes, then disable one box or unload the
 * whole scene, and look at the result through body counts, rays and a falling crate. Queries must
 * be right at once, before any step, while the crate shows that the simulation agrees.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PhysicsTestWorld.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/GroundBodies.h"
#include "engine/physics/Physics2D.h"

namespace engine {
namespace {

using test::PhysicsTestWorld;

class GroundBodyTest : public ::testing::Test {
protected:
    // Static unit boxes in a row along y = 0, two apart, in `scene`.
    std::vector<BoxCollider2D*> Boxes(Scene& scene, int count) {
        std::vector<BoxCollider2D*> boxes;
        for (int i = 0; i < count; ++i) {
            GameObject& box = scene.CreateObject("box");
            box.transform().SetPosition(glm::vec3(static_cast<float>(i) * 2.0f, 0.0f, 0.0f));
            boxes.push_back(&box.AddComponent<BoxCollider2D>());
        }
        return boxes;
    }

    // Where a ray along the row from its left first hits, or NAN.
    float FirstHitX() {
        RaycastHit2D hit = Physics2D::RayCast({-5.0f, 0.0f}, {1.0f, 0.0f}, 1000.0f);
        // NAN equals nothing, itself included, so a miss can't pass for a position; test for it
        // with std::isnan.
        return hit ? hit.point.x : NAN;
    }

    PhysicsTestWorld world;
};

TEST_F(GroundBodyTest, StaticCollidersShareGroundBodiesOfBoundedSize) {
    constexpr int kPerBody = GroundBodies::kFixturesPerBody;
    // Two full bodies and one box left over make three.
    Boxes(world.scene, 2 * kPerBody + 1);
    EXPECT_EQ(world.world.groundBodyCount(), 3u) << "a body per " << kPerBody << " shapes, not per collider";

    std::vector<glm::vec2> line;
    // This makes kPerBody + 11 points, hence kPerBody + 10 segments, too many for one shared body.
    for (int i = 0; i <= kPerBody + 10; ++i) {
        line.emplace_back(static_cast<float>(i), -3.0f);
    }
    world.Object("long edge").AddComponent<EdgeCollider2D>().SetPoints(line);
    EXPECT_EQ(world.world.groundBodyCount(), 4u) << "a collider with more shapes than that gets a body alone";
    EXPECT_EQ(world.world.bodyCount(), 0u) << "ground bodies aren't Rigidbody2Ds";
}

TEST_F(GroundBodyTest, AColliderLeavingASharedGroundBodyIsGoneAtOnceForQueriesAndForTheSimulation) {
    std::vector<BoxCollider2D*> boxes = Boxes(world.scene, 3);
    GameObject& crate = world.Object("crate", glm::vec2(0.0f, 1.2f));
    world.Body(crate, RigidbodyType2D::Dynamic);
    crate.AddComponent<BoxCollider2D>();
    // The crate drops 0.2 and settles at y = 1, half a box above the first box's top at 0.5.
    world.Step(30);
    ASSERT_NEAR(crate.transform().position().y, 1.0f, 0.02f) << "the crate rests on the first box";

    boxes[0]->SetEnabled(false);
    // The next box is centred at x = 2, so its left side is at 1.5; the first box's was at -0.5.
    EXPECT_FLOAT_EQ(FirstHitX(), 1.5f) << "before any step, rays pass where it was and meet its neighbour";
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f}), nullptr);
    world.Step(60);
    EXPECT_LT(crate.transform().position().y, -1.0f) << "the crate fell where the box was";
    EXPECT_FLOAT_EQ(FirstHitX(), 1.5f);

    boxes[0]->SetEnabled(true);
    EXPECT_FLOAT_EQ(FirstHitX(), -0.5f) << "and it comes back";
}

TEST_F(GroundBodyTest, UnloadingASceneLetsGoOfTheGroundBodiesItFilled) {
    // Unloading must work both for colliders the simulation has already stepped and for ones it
    // has not. The second round expects exactly three bodies again, so the first must leave none
    // behind.
    for (bool stepFirst : {true, false}) {
        SCOPED_TRACE(stepFirst ? "after a step" : "before any step");
        Scene& level = world.engine.scenes().CreateScene("level");
        Boxes(level, 3 * GroundBodies::kFixturesPerBody);
        level.Run();
        ASSERT_EQ(world.world.groundBodyCount(), 3u);
        if (stepFirst) {
            world.Step();
        }
        world.engine.scenes().UnloadScene(level);
        EXPECT_EQ(world.world.groundBodyCount(), 0u);
        EXPECT_EQ(world.world.colliderCount(), 0u);
        EXPECT_TRUE(std::isnan(FirstHitX()));
        // Steps once more after the unload, to show that the simulation runs on without the
        // removed bodies.
        world.Step();
    }
}

}  // namespace
}  // namespace engine
