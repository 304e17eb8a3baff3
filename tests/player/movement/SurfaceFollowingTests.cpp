#include <gtest/gtest.h>

#include "MovementTestWorld.h"
#include "engine/physics/Collider2D.h"

namespace clamber {
namespace {

using test::MovementTestWorld;
using test::Rounded;

class SurfaceFollowingTest : public ::testing::Test {
protected:
    MovementTestWorld world;
};

TEST_F(SurfaceFollowingTest, RunningForwardLapsAClosedRoomCounterClockwise) {
    engine::Scene& room = world.Load("room.json");
    auto* body = room.FindByIdPath("body")->GetComponent<StickyMovementController>();
    body->StartMovingForward();
    std::vector<glm::vec2> normals{body->GroundNormal()};
    int steps = world.StepUntil(
        [&] {
            glm::vec2 n = Rounded(body->GroundNormal());
            if (n != normals.back()) {
                normals.push_back(n);
            }
            EXPECT_EQ(body->state(), MoveState::OnGround);
            return normals.size() == 5;
        },
        600);
    EXPECT_EQ(normals, (std::vector<glm::vec2>{{0, 1}, {-1, 0}, {0, -1}, {1, 0}, {0, 1}}))
        << "floor, right wall, ceiling, left wall, floor";
    EXPECT_LT(steps, 400) << "a 32-unit lap at 6 units/s";
    glm::vec2 p = body->Position();
    EXPECT_NEAR(p.y, 0.5f, 0.02f) << "back on the floor at the ground offset";
    EXPECT_EQ(body->currentCollider(), room.FindByIdPath("room")->GetComponent<engine::Collider2D>());
}

struct CornerCase {
    const char* name;
    float groundOffset;
    bool climbs;
};

class ConcaveCornerTest : public SurfaceFollowingTest, public ::testing::WithParamInterface<CornerCase> {};

TEST_P(ConcaveCornerTest, AWallAheadIsClimbedOnceTheFloorIsOutOfTheDownRaysReach) {
    // The down ray reaches 1.5 x 0.3 = 0.45: a body held 0.5 off the floor no longer feels it; one held 0.4 does.
    world.Surface("corner", {{-10, 0}, {10, 0}, {10, 10}});
    StickyMovementController& body = world.Body({5.0f, GetParam().groundOffset});
    body.SetGroundOffset(GetParam().groundOffset);
    body.StartMovingForward();
    world.Step(120);
    glm::vec2 p = body.Position();
    EXPECT_EQ(body.state(), MoveState::OnGround);
    if (GetParam().climbs) {
        EXPECT_EQ(Rounded(body.GroundNormal()), glm::vec2(-1, 0));
        EXPECT_NEAR(p.x, 10.0f - GetParam().groundOffset, 0.05f) << "held off the wall";
        EXPECT_GT(p.y, 3.0f) << "well up the wall";
    } else {
        EXPECT_EQ(Rounded(body.GroundNormal()), glm::vec2(0, 1)) << "the floor's normal wins";
        EXPECT_NEAR(p.x, 10.0f - GetParam().groundOffset, 0.05f) << "pressed into the corner";
        EXPECT_NEAR(p.y, GetParam().groundOffset, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Offsets, ConcaveCornerTest,
                         ::testing::Values(CornerCase{"HeldBeyondTheDownRay", 0.5f, true},
                                           CornerCase{"HeldWithinTheDownRay", 0.4f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SurfaceFollowingTest, ASharpConvexEdgeIsWrappedOntoTheFaceBelowIt) {
    // A ledge over a tall face. Round a sharp edge the side probes and the floor behind take turns for a few
    // steps before the face wins.
    world.Surface("ledge", {{-10, 0}, {0, 0}, {0, -20}});
    StickyMovementController& body = world.Body({-3.0f, 0.5f});
    body.StartMovingForward();
    int steps = world.StepUntil(
        [&] {
            EXPECT_EQ(body.state(), MoveState::OnGround) << "never lets go";
            return body.Position().y < -3.0f;
        },
        200);
    ASSERT_LE(steps, 200);
    EXPECT_EQ(Rounded(body.GroundNormal()), glm::vec2(1, 0)) << "running down the face";
    EXPECT_GT(body.Position().x, 0.0f);
    EXPECT_LT(body.Position().x, 0.6f) << "within reach of the face";
    EXPECT_NEAR(body.ActualMoveDirection().y, -0.1f, 1e-4f);
}

TEST_F(SurfaceFollowingTest, RunningOffAnEdgeWithNothingBelowLeavesWithTheRunningVelocity) {
    world.Surface("ledge", {{-10, 0}, {0, 0}});
    StickyMovementController& body = world.Body({-1.0f, 0.5f});
    body.StartMovingForward();
    int steps = world.StepUntil([&] { return body.state() == MoveState::Falling; }, 60);
    ASSERT_LE(steps, 60);
    EXPECT_GT(body.Position().x, -0.01f) << "leaves only past the end";
    EXPECT_NEAR(body.FallingSpeed().x, 6.0f, 1e-4f);
    EXPECT_NEAR(body.FallingSpeed().y, 0.0f, 1e-4f);
    EXPECT_EQ(body.currentCollider(), nullptr);
    world.Step(2);
    EXPECT_NEAR(body.ActualMoveDirection().x, 0.1f, 1e-4f) << "carried on by its velocity";
}

struct StandingCase {
    const char* name;
    float height;
    MoveState after;
};

class StandingTest : public SurfaceFollowingTest, public ::testing::WithParamInterface<StandingCase> {};

TEST_P(StandingTest, AStillBodyHoldsOnWithinTwiceItsReachAndFallsBeyond) {
    engine::GameObject& floor = world.Surface("floor", {{-5, 0}, {5, 0}});
    StickyMovementController& body = world.Body({0.0f, GetParam().height});
    world.Step(10);
    EXPECT_EQ(body.state(), GetParam().after);
    if (GetParam().after == MoveState::OnGround) {
        EXPECT_EQ(body.currentCollider(), floor.GetComponent<engine::Collider2D>());
        EXPECT_EQ(Rounded(body.GroundNormal()), glm::vec2(0, 1));
        EXPECT_EQ(body.Position(), glm::vec2(0.0f, GetParam().height)) << "a still body keeps its place";
    } else {
        EXPECT_EQ(body.currentCollider(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, StandingTest,
                         ::testing::Values(StandingCase{"AtTheGroundOffset", 0.5f, MoveState::OnGround},
                                           StandingCase{"JustInReach", 0.59f, MoveState::OnGround},
                                           StandingCase{"JustOutOfReach", 0.61f, MoveState::Falling},
                                           StandingCase{"InTheAir", 3.0f, MoveState::Falling}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SurfaceFollowingTest, TheDistanceToTheFrontWallLooksAlongTheSurface) {
    world.Surface("room", {{-20, 0}, {10, 0}, {10, 5}});
    StickyMovementController& body = world.Body({5.0f, 0.5f});
    world.Step();
    glm::vec2 normal;
    EXPECT_NEAR(body.GetDistanceToFrontWall(true, normal), 5.0f, 1e-4f);
    EXPECT_EQ(Rounded(normal), glm::vec2(-1, 0));
    EXPECT_FLOAT_EQ(body.GetDistanceToFrontWall(false, normal), 100.0f) << "nothing within 100 behind";
    EXPECT_EQ(normal, glm::vec2(0, 1));
}

}  // namespace
}  // namespace clamber
