/*
 * Pins down when a Rigidbody2D's position, its object's transform and its colliders agree.
 * Requests made with MovePosition wait for the next step, while SetPosition and transform changes
 * take effect at once. Velocity and gravity act through stepping, which most tests drive with
 * world.Step; the interpolation test runs whole engine frames instead, because there the drawn
 * pose and the simulated pose differ. Each test gets a new PhysicsTestWorld, so bodies don't carry
 * over.
 */
#include <gtest/gtest.h>

#include "PhysicsTestWorld.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"

namespace engine {
namespace {

using test::PhysicsTestWorld;

class BodyTest : public ::testing::Test {
protected:
    PhysicsTestWorld world;
};

// Reads its body in every fixed step, before the simulation.
class StepWatcher : public Component {
public:
    // Records the body and the transform at the same moment, so a test can compare them entry by
    // entry. The first entry is the starting pose, since no step has been simulated yet.
    void FixedUpdate() override {
        auto* body = gameObject().GetComponent<Rigidbody2D>();
        seen.push_back(body->position());
        transformSeen.push_back(glm::vec2(transform().position()));
    }
    std::vector<glm::vec2> seen;
    std::vector<glm::vec2> transformSeen;
};

TEST_F(BodyTest, MovePositionIsAppliedByTheNextStepExactly) {
    GameObject& object = world.Object("mover", glm::vec2(1.0f, 1.0f));
    Rigidbody2D& body = world.Body(object, RigidbodyType2D::Kinematic);
    body.MovePosition(glm::vec2(1.25f, 7.5f));
    EXPECT_EQ(body.position(), glm::vec2(1.0f, 1.0f)) << "a request is not a move";
    // Replaces the pending request, so the body never passes through (1.25, 7.5).
    body.MovePosition(glm::vec2(4.0f, -3.0f));
    world.Step();
    EXPECT_EQ(body.position(), glm::vec2(4.0f, -3.0f)) << "the last request wins, to the bit";
    EXPECT_EQ(glm::vec2(object.transform().position()), glm::vec2(4.0f, -3.0f));
    EXPECT_EQ(body.velocity(), glm::vec2(0.0f)) << "the move doesn't leave a velocity behind";
    // A second step with no new request must leave the body alone: the move is used up once
    // applied.
    world.Step();
    EXPECT_EQ(body.position(), glm::vec2(4.0f, -3.0f));
}

TEST_F(BodyTest, SettingThePositionOrTheTransformTeleports) {
    GameObject& object = world.Object("body");
    Rigidbody2D& body = world.Body(object, RigidbodyType2D::Kinematic);
    object.transform().SetPosition(glm::vec3(0.0f, 0.0f, 2.0f));
    body.SetPosition(glm::vec2(2.0f, 3.0f));
    EXPECT_EQ(body.position(), glm::vec2(2.0f, 3.0f));
    EXPECT_EQ(object.transform().position(), glm::vec3(2.0f, 3.0f, 2.0f)) << "depth is kept";

    object.transform().SetPosition(glm::vec3(-1.0f, 5.0f, 2.0f));
    EXPECT_EQ(body.position(), glm::vec2(-1.0f, 5.0f)) << "a moved transform carries the body";
}

TEST_F(BodyTest, GravityPullsDynamicBodiesByTheirScale) {
    Physics2D::SetGravity(glm::vec2(0.0f, -10.0f));
    Rigidbody2D& falling = world.Body(world.Object("falling"), RigidbodyType2D::Dynamic);
    Rigidbody2D& floating = world.Body(world.Object("floating"), RigidbodyType2D::Dynamic, 0.0f);
    Rigidbody2D& kinematic = world.Body(world.Object("kinematic"), RigidbodyType2D::Kinematic);
    // Sixty steps of 1/60 s make one second: at scale 1 the velocity reaches -10 and the fall is
    // about 5 units, past the -4 bound. The three bodies share the origin but have no colliders,
    // so they can't disturb each other.
    world.Step(60);
    EXPECT_NEAR(falling.velocity().y, -10.0f, 1e-3f);
    EXPECT_LT(falling.gameObject().transform().position().y, -4.0f);
    EXPECT_EQ(floating.position(), glm::vec2(0.0f));
    EXPECT_EQ(kinematic.position(), glm::vec2(0.0f));
}

TEST_F(BodyTest, CollidersFollowTheirBody) {
    GameObject& object = world.Object("body");
    Rigidbody2D& body = world.Body(object, RigidbodyType2D::Kinematic);
    auto& shape = object.AddComponent<CircleCollider2D>();
    ASSERT_EQ(shape.attachedRigidbody(), &body);
    body.MovePosition(glm::vec2(5.0f, 0.0f));
    world.Step();
    EXPECT_TRUE(shape.OverlapPoint({5.2f, 0.0f}));
    EXPECT_FALSE(shape.OverlapPoint({0.0f, 0.0f}));

    // Disabling the body detaches the shape but leaves it at x = 5, where the last step put it,
    // not back at the origin.
    body.SetEnabled(false);
    EXPECT_EQ(shape.attachedRigidbody(), nullptr) << "without its body it is static where it stands";
    EXPECT_TRUE(shape.OverlapPoint({5.2f, 0.0f}));
    body.SetEnabled(true);
    EXPECT_EQ(shape.attachedRigidbody(), &body);
}

TEST_F(BodyTest, InterpolationShowsInBetweenPosesWhileStepsSeeSimulatedOnes) {
    GameObject& object = world.Object("runner");
    Rigidbody2D& body = world.Body(object, RigidbodyType2D::Kinematic);
    body.SetInterpolate(true);
    body.SetVelocity(glm::vec2(6.0f, 0.0f));  // 0.1 per step
    auto& watcher = object.AddComponent<StepWatcher>();

    // Frames of half a step: a step every other frame.
    struct Shown : Component {
        void LateUpdate() override { xs.push_back(transform().position().x); }
        std::vector<float> xs;
    };
    auto& shown = object.AddComponent<Shown>();
    // Eight frames of 1/120 s add up to four steps of 1/60 s, which is why the watcher has four
    // entries and Shown has eight.
    for (int i = 0; i < 8; ++i) {
        world.engine.RunFrame(1.0f / 120.0f);
    }
    ASSERT_EQ(watcher.seen.size(), 4u);
    for (size_t i = 0; i < watcher.seen.size(); ++i) {
        // Entry i is read before step i + 1 is simulated, so the entries are 0, 0.1, 0.2 and 0.3.
        EXPECT_NEAR(watcher.seen[i].x, 0.1f * static_cast<float>(i), 1e-5f) << "steps see simulated poses";
        EXPECT_EQ(watcher.transformSeen[i], watcher.seen[i]) << "and so does the transform in a step";
    }
    // Frame f (from 1) comes f/2 steps in and is drawn one step behind: at 0.05 * (f - 2).
    ASSERT_EQ(shown.xs.size(), 8u);
    // Starts at frame 2, when the first step has run; for frame 1 the formula would give a place
    // before the start. Frame 8 is drawn at 0.05 * 6 = 0.3, one step behind the body's 0.4.
    for (size_t frame = 2; frame <= shown.xs.size(); ++frame) {
        EXPECT_NEAR(shown.xs[frame - 1], 0.05f * static_cast<float>(frame - 2), 1e-4f)
            << "frame " << frame << " is drawn between the last two steps";
    }
    EXPECT_NEAR(body.position().x, 0.4f, 1e-5f);
}

TEST_F(BodyTest, AQueryInsideAStepSeesTheTransformAStepAgoMoved) {
    // A kinematic wall moved by velocity is found at its simulated place by rays.
    GameObject& wall = world.Object("wall");
    Rigidbody2D& body = world.Body(wall, RigidbodyType2D::Kinematic);
    wall.AddComponent<EdgeCollider2D>().SetPoints({{0, -1}, {0, 1}});
    body.SetVelocity(glm::vec2(6.0f, 0.0f));
    world.Step(10);
    // Ten steps of 0.1 bring the wall from x = 0 to 1, so a ray starting at x = -5 must hit at 1.
    RaycastHit2D hit = Physics2D::RayCast({-5, 0}, {1, 0}, 20.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.x, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace engine
