#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "MovementTestWorld.h"
#include "common/MathHelp.h"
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
            EXPECT_EQ(body->State(), MoveState::OnGround);
            return normals.size() == 5;
        },
        600);
    EXPECT_EQ(normals, (std::vector<glm::vec2>{{0, 1}, {-1, 0}, {0, -1}, {1, 0}, {0, 1}}))
        << "floor, right wall, ceiling, left wall, floor";
    EXPECT_LT(steps, 400) << "a 32-unit lap at 6 units/s";
    glm::vec2 p = body->Position();
    EXPECT_NEAR(p.y, 0.5f, 0.02f) << "back on the floor at the ground offset";
    EXPECT_EQ(body->CurrentCollider(), room.FindByIdPath("room")->GetComponent<engine::Collider2D>());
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
    EXPECT_EQ(body.State(), MoveState::OnGround);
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
            EXPECT_EQ(body.State(), MoveState::OnGround) << "never lets go";
            return body.Position().y < -3.0f;
        },
        200);
    ASSERT_LE(steps, 200);
    EXPECT_EQ(Rounded(body.GroundNormal()), glm::vec2(1, 0)) << "running down the face";
    EXPECT_GT(body.Position().x, 0.0f);
    EXPECT_LT(body.Position().x, 0.6f) << "within reach of the face";
    EXPECT_NEAR(body.ActualMoveDirection().y, -0.1f, 1e-4f);
}

struct CeilingEdgeCase {
    const char* name;
    float faceInFront;  // how far a separate face is laid in front of the rock's, ending at its edge; 0: none
    float speed;
};

class CeilingEdgeTest : public SurfaceFollowingTest, public ::testing::WithParamInterface<CeilingEdgeCase> {};

// Down a face whose foot is a sharp edge, the underside of the rock turning in under it: as a runner sliding
// down a steel face at a cave's mouth meets the cave's roof. The side probes grab the roof before the body is
// under it; the roof then takes it round in one sweep, instead of the face and the roof taking turns step after
// step while the body creeps round.
TEST_P(CeilingEdgeTest, DownAFaceOntoTheCeilingUnderItsSharpFootTheNormalTurnsOnce) {
    const float face = GetParam().faceInFront;
    world.Surface("rock", {{0, 10}, {0, 3}, {-8, 3}});
    if (face > 0.0f) {
        world.Surface("steel", {{face, 10}, {face, 3}});
    }
    StickyMovementParams::Values values = test::TestValues();
    values.forwardSpeed = GetParam().speed;
    values.forwardClimbSpeed = GetParam().speed;
    StickyMovementController& body = world.Body({face + 0.5f, 5.0f}, values);
    body.StartMovingForward();  // down a face whose normal is (1, 0)
    std::vector<glm::vec2> normals;
    int steps = world.StepUntil(
        [&] {
            EXPECT_EQ(body.State(), MoveState::OnGround) << "never lets go";
            if (normals.empty() || Rounded(body.GroundNormal()) != normals.back()) {
                normals.push_back(Rounded(body.GroundNormal()));
            }
            return body.Position().x < -3.0f;
        },
        400);
    ASSERT_LE(steps, 400);
    EXPECT_EQ(normals, (std::vector<glm::vec2>{{1, 0}, {0, -1}})) << "the face, then the ceiling, once";
    EXPECT_NEAR(body.Position().y, 2.5f, 1e-3f) << "under the ceiling at the ground offset";
    EXPECT_LT(steps, (5.5f + 0.5f * 3.1416f / 2.0f) / GetParam().speed * 60.0f + 5.0f)
        << "round the edge about as fast as along a rounded one";
}

INSTANTIATE_TEST_SUITE_P(Faces, CeilingEdgeTest,
                         ::testing::Values(CeilingEdgeCase{"TheRocksOwnFace", 0.0f, 3.0f},
                                           CeilingEdgeCase{"AFaceLaidInFrontSliding", 0.05f, 3.0f},
                                           CeilingEdgeCase{"AFaceLaidInFrontRunning", 0.05f, 6.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SurfaceFollowingTest, RunningOffAnEdgeWithNothingBelowLeavesWithTheRunningVelocity) {
    world.Surface("ledge", {{-10, 0}, {0, 0}});
    StickyMovementController& body = world.Body({-1.0f, 0.5f});
    body.StartMovingForward();
    int steps = world.StepUntil([&] { return body.State() == MoveState::Falling; }, 60);
    ASSERT_LE(steps, 60);
    EXPECT_GT(body.Position().x, -0.01f) << "leaves only past the end";
    EXPECT_NEAR(body.FallingSpeed().x, 6.0f, 1e-4f);
    EXPECT_NEAR(body.FallingSpeed().y, 0.0f, 1e-4f);
    EXPECT_EQ(body.CurrentCollider(), nullptr);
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
    EXPECT_EQ(body.State(), GetParam().after);
    if (GetParam().after == MoveState::OnGround) {
        EXPECT_EQ(body.CurrentCollider(), floor.GetComponent<engine::Collider2D>());
        EXPECT_EQ(Rounded(body.GroundNormal()), glm::vec2(0, 1));
        EXPECT_EQ(body.Position(), glm::vec2(0.0f, GetParam().height)) << "a still body keeps its place";
    } else {
        EXPECT_EQ(body.CurrentCollider(), nullptr);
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

std::vector<glm::vec2> Arc(glm::vec2 centre, float radius, float fromDeg, float toDeg, float facetDeg) {
    int n = std::max(1, static_cast<int>(std::ceil(std::fabs(toDeg - fromDeg) / facetDeg - 1e-4f)));
    std::vector<glm::vec2> points;
    for (int i = 0; i <= n; ++i) {
        float a = glm::radians(fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(n));
        points.push_back(centre + radius * glm::vec2(std::cos(a), std::sin(a)));
    }
    return points;
}

float DistanceToPolyline(glm::vec2 p, const std::vector<glm::vec2>& line) {
    float best = 1e9f;
    for (size_t i = 1; i < line.size(); ++i) {
        best = std::min(best, MathHelp::DistanceToLine(p, line[i - 1], line[i]));
    }
    return best;
}

struct StraightCase {
    const char* name;
    float slope;  // degrees, up in the running direction
    float run;    // +1 forward, -1 backward
};

class StraightSurfaceTest : public SurfaceFollowingTest, public ::testing::WithParamInterface<StraightCase> {};

// Against the plain model of a body held at its offset on a straight surface: every step moves it by the
// running speed along the surface, never towards or away from it.
TEST_P(StraightSurfaceTest, OnAStraightSurfaceEachStepIsTheRunningSpeedAlongIt) {
    float angle = glm::radians(GetParam().slope);
    glm::vec2 along(std::cos(angle), std::sin(angle));
    glm::vec2 normal(-along.y, along.x);
    world.Surface("slope", {-40.0f * along, 40.0f * along});
    StickyMovementController& body = world.Body(normal * 0.5f);
    if (GetParam().run > 0.0f) {
        body.StartMovingForward();
    } else {
        body.StartMovingBackward();
    }
    world.Step(2);
    for (int i = 0; i < 200; ++i) {
        glm::vec2 before = body.Position();
        world.Step();
        glm::vec2 moved = body.Position() - before;
        ASSERT_NEAR(glm::dot(moved, along), GetParam().run * 0.1f, 1e-5f) << "step " << i;
        ASSERT_NEAR(glm::dot(moved, normal), 0.0f, 1e-5f) << "step " << i;
        ASSERT_NEAR(glm::dot(body.Position(), normal), 0.5f, 1e-4f) << "step " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Slopes, StraightSurfaceTest,
                         ::testing::Values(StraightCase{"Flat", 0.0f, 1.0f}, StraightCase{"FlatBackward", 0.0f, -1.0f},
                                           StraightCase{"Up20", 20.0f, 1.0f}, StraightCase{"Down35", -35.0f, 1.0f},
                                           StraightCase{"Wall", 90.0f, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RoundedCase {
    const char* name;
    float radius;  // of the block's two top corners
    float facet;   // degrees each segment of a corner turns
};

class RoundedBlockTest : public SurfaceFollowingTest, public ::testing::WithParamInterface<RoundedCase> {};

// A block 6 wide and 3 high on a floor, its foot rounded concave and its top corners rounded convex, as the lab's
// block is. Crossing it, the normal turns one way up to the top and the other way down again, without flipping
// back and forth; the body keeps its offset (within the grab's reach), never steps back, and runs the top at the
// offset exactly. A facet's corner moves the body round it in one step: by up to its offset times the sine of the
// facet's angle more than a step.
TEST_P(RoundedBlockTest, CrossingARoundedBlockTheNormalTurnsSteadilyAndTheOffsetHolds) {
    const float r = GetParam().radius;
    const float h = 3.0f;
    const float w = 6.0f;
    const float foot = 0.7f;
    std::vector<glm::vec2> points{{-10, 0}};
    for (const auto& arc :
         {Arc({-foot, foot}, foot, -90, 0, 15), Arc({r, h - r}, r, 180, 90, GetParam().facet),
          Arc({w - r, h - r}, r, 90, 0, GetParam().facet), Arc({w + foot, foot}, foot, 180, 270, 15)}) {
        points.insert(points.end(), arc.begin(), arc.end());
    }
    points.push_back({w + 10, 0});
    world.Surface("block", points);
    StickyMovementController& body = world.Body({-3.0f, 0.5f});
    body.StartMovingForward();

    float lastAngle = 90.0f;
    float turning = 0.0f;
    int reversals = 0;
    glm::vec2 last = body.Position();
    int steps = world.StepUntil(
        [&] {
            EXPECT_EQ(body.State(), MoveState::OnGround) << "at " << last.x << ", " << last.y;
            float angle = MathHelp::RotationTo2D(body.GroundNormal());
            if (std::fabs(angle - lastAngle) > 1e-3f) {
                float sign = angle > lastAngle ? 1.0f : -1.0f;
                reversals += turning != 0.0f && sign != turning ? 1 : 0;
                turning = sign;
            }
            lastAngle = angle;
            glm::vec2 p = body.Position();
            glm::vec2 moved = p - last;
            EXPECT_GE(glm::dot(moved, MathHelp::RotateClockWise(body.GroundNormal(), 90.0f)), 0.0f)
                << "stepped back at " << p.x << ", " << p.y;
            EXPECT_LE(glm::length(moved), 0.1f + 0.5f * std::sin(glm::radians(GetParam().facet)) + 1e-3f);
            float distance = DistanceToPolyline(p, points);
            EXPECT_GT(distance, 0.45f) << "at " << p.x << ", " << p.y;
            EXPECT_LT(distance, 0.53f) << "at " << p.x << ", " << p.y;
            if (std::fabs(p.x - w / 2) < 0.5f) {
                EXPECT_NEAR(p.y, h + 0.5f, 1e-4f) << "along the top";
            }
            last = p;
            return p.x > w + 2.0f || body.State() != MoveState::OnGround;
        },
        400);
    EXPECT_LT(steps, 400);
    EXPECT_EQ(reversals, 2) << "up the near side and down the far side";
}

INSTANTIATE_TEST_SUITE_P(Corners, RoundedBlockTest,
                         ::testing::Values(RoundedCase{"LikeTheLabsBlock", 0.7f, 15.0f},
                                           RoundedCase{"Radius2In15DegreeFacets", 2.0f, 15.0f},
                                           RoundedCase{"Radius2In5DegreeFacets", 2.0f, 5.0f},
                                           RoundedCase{"TighterThanTheOffset", 0.3f, 30.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace clamber
