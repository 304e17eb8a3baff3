/*
 * Checks what a falling body does when a surface comes within reach: land on it, bounce off it,
 * glance off a ceiling or, with nothing near enough, keep falling. Most tests build one surface,
 * launch a body close to it through the fixture's helper, run physics steps of a sixtieth of a
 * second and compare position, velocity and state. The ceiling hold test loads a room instead and
 * lets the body climb to the ceiling, and the jump test starts from a body on the floor.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "MovementTestWorld.h"
#include "common/MathHelp.h"
#include "engine/physics/Collider2D.h"
#include "player/movement/BouncingSurface.h"

namespace clamber {
namespace {

using test::MovementTestWorld;
using test::Rounded;

class FallingTest : public ::testing::Test {
protected:
    // A body already falling with `velocity` from `at`, in a world without gravity unless asked.
    StickyMovementController& Falling(glm::vec2 at, glm::vec2 velocity,
                                      StickyMovementParams::Values values = test::TestValues()) {
        StickyMovementController& body = world.Body(at, values);
        body.ResetAllMovementInstantly();
        // Set after the reset, so that nothing the reset does to the motion can undo the launch
        // speed.
        body.SetFallingSpeed(velocity);
        return body;
    }

    // GoogleTest builds a new fixture for each test and each parameter, so surfaces and bodies
    // don't carry over between them.
    MovementTestWorld world;
};

struct ReachCase {
    const char* name;
    float height;  // above the floor, falling straight down at 6 units/s: 0.1 a step, reach 0.11
    MoveState after;
    float heightAfter;
};

class LandingReachTest : public FallingTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(LandingReachTest, AFallingBodyLandsOnlyWithinATenthMoreThanOneStepsTravel) {
    engine::GameObject& floor = world.Surface("floor", {{-5, 0}, {5, 0}});
    StickyMovementController& body = Falling({0.0f, GetParam().height}, {0.0f, -6.0f});
    world.Step();
    EXPECT_EQ(body.State(), GetParam().after);
    EXPECT_NEAR(body.Position().y, GetParam().heightAfter, 1e-5f);
    if (GetParam().after != MoveState::Falling) {
        EXPECT_EQ(body.FallingSpeed(), glm::vec2(0.0f));
        EXPECT_EQ(body.CurrentCollider(), floor.GetComponent<engine::Collider2D>());
        EXPECT_EQ(Rounded(body.GroundNormal()), glm::vec2(0, 1));
        // The target is the floor point raised by the ground offset of 0.5. From 0.205 there is
        // 0.295 left to rise, three steps at 0.1 each, so the limit of four below leaves one to
        // spare.
        EXPECT_EQ(body.TargetContactPosition(), glm::vec2(0.0f, 0.5f));
        int steps = world.StepUntil([&] { return body.State() == MoveState::OnGround; }, 10);
        EXPECT_LE(steps, 4) << "rises to the ground offset at its falling speed";
        world.Step();
        EXPECT_NEAR(body.Position().y, 0.5f, 1e-5f);
    }
}

// Either way the body moves 0.1 in the step. From 0.105 the floor is within the 0.11 reach, so the
// body already rises towards its target, to 0.205; from 0.115 it is not, and the body falls on to
// 0.015.
INSTANTIATE_TEST_SUITE_P(Heights, LandingReachTest,
                         ::testing::Values(ReachCase{"WithinReach", 0.105f, MoveState::MovingToContact, 0.205f},
                                           ReachCase{"BeyondReach", 0.115f, MoveState::Falling, 0.015f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BounceCase {
    const char* name;
    BouncingSurface::Settings settings;
    float surfaceTurn;   // degrees about z, with the floor's points turned back so it stays level
    glm::vec2 expected;  // the velocity after the bounce, from (3, -6)
};

class BounceTest : public FallingTest, public ::testing::WithParamInterface<BounceCase> {};

TEST_P(BounceTest, ABounceOnlyTurnsTheVelocityThatTick) {
    float turn = GetParam().surfaceTurn;
    // Turning the points clockwise cancels the object's own turn the other way. With 90°, (-5, 0)
    // becomes (0, 5) here and the object's rotation brings it back to (-5, 0), so only the
    // surface's orientation differs between cases, not its line.
    glm::vec2 a = MathHelp::RotateClockWise({-5, 0}, turn);
    glm::vec2 b = MathHelp::RotateClockWise({5, 0}, turn);
    engine::GameObject& floor = world.Surface("spring", {a, b});
    floor.transform().SetEulerAngles(glm::vec3(0.0f, 0.0f, turn));
    floor.AddComponent<BouncingSurface>().Set(GetParam().settings);
    StickyMovementController& body = Falling({0.0f, 0.1f}, {3.0f, -6.0f});

    world.Step();
    EXPECT_NEAR(body.FallingSpeed().x, GetParam().expected.x, 1e-3f);
    EXPECT_NEAR(body.FallingSpeed().y, GetParam().expected.y, 1e-3f);
    EXPECT_EQ(body.Position(), glm::vec2(0.0f, 0.1f)) << "not moved in the bounce";
    EXPECT_EQ(body.State(), MoveState::Falling);
    world.Step();
    // The second step is the first to move the body, by a sixtieth of the new velocity: (0.05,
    // 0.1) for the plain reflection.
    glm::vec2 moved = body.Position() - glm::vec2(0.0f, 0.1f);
    EXPECT_NEAR(moved.x, GetParam().expected.x / 60.0f, 1e-4f) << "moves from the next tick";
    EXPECT_NEAR(moved.y, GetParam().expected.y / 60.0f, 1e-4f);
}

const float kSpeed = std::sqrt(45.0f);  // |(3, -6)|

// Unless a speed is given, the bounce keeps the incoming length, whatever the length of the custom
// direction: (1, 1) still leaves at kSpeed. A 90° turn takes the direction (0, 1) to (-1, 0) when
// it follows the surface. The custom speed keeps the reflected direction, (3, 6) or (1, 2) /
// sqrt(5), and scales it to 20.
INSTANTIATE_TEST_SUITE_P(
    Settings, BounceTest,
    ::testing::Values(BounceCase{"Reflected", {}, 0.0f, {3.0f, 6.0f}},
                      BounceCase{"CustomDirection",
                                 {true, false, {1, 1}},
                                 0.0f,
                                 {kSpeed / std::sqrt(2.0f), kSpeed / std::sqrt(2.0f)}},
                      BounceCase{"CustomDirectionTurnedWithTheSurface", {true, true, {0, 1}}, 90.0f, {-kSpeed, 0.0f}},
                      BounceCase{"CustomDirectionNotTurned", {true, false, {0, 1}}, 90.0f, {0.0f, kSpeed}},
                      BounceCase{"CustomSpeed",
                                 {false, false, {0, 1}, true, 20.0f},
                                 0.0f,
                                 {20.0f / std::sqrt(5.0f), 40.0f / std::sqrt(5.0f)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FallingTest, AnUnholdableCeilingKeepsAThirdOfTheReflectedSidewaysSpeed) {
    world.Surface("ceiling", {{-5, 6}, {5, 6}});
    StickyMovementParams::Values values = test::TestValues();
    // No hold time makes the ceiling unholdable; the default test values allow 100 seconds.
    values.detachTime = 0.0f;
    StickyMovementController& body = Falling({0.0f, 5.9f}, {9.0f, 12.0f}, values);
    world.Step();
    // Reflection alone would give (9, -12). A third of the sideways 9 remains and the vertical
    // part is dropped.
    EXPECT_EQ(body.FallingSpeed(), glm::vec2(3.0f, 0.0f));
    EXPECT_EQ(body.Position(), glm::vec2(0.0f, 5.9f)) << "not moved in that tick";
    EXPECT_EQ(body.State(), MoveState::Falling);
    EXPECT_EQ(body.CurrentCollider(), nullptr);
}

TEST_F(FallingTest, AHoldableCeilingIsLandedOn) {
    engine::GameObject& ceiling = world.Surface("ceiling", {{-5, 6}, {5, 6}});
    StickyMovementController& body = Falling({0.0f, 5.9f}, {9.0f, 12.0f});
    world.Step(10);
    EXPECT_EQ(body.State(), MoveState::OnGround);
    EXPECT_EQ(Rounded(body.GroundNormal()), glm::vec2(0, -1));
    EXPECT_EQ(body.CurrentCollider(), ceiling.GetComponent<engine::Collider2D>());
    // The ceiling's normal points down, so the ground offset puts the body 0.5 below the line at
    // 6.
    EXPECT_NEAR(body.Position().y, 5.5f, 1e-4f);
}

struct CeilingCase {
    const char* name;
    float detachTime;
};

class CeilingHoldTest : public FallingTest, public ::testing::WithParamInterface<CeilingCase> {};

TEST_P(CeilingHoldTest, ACeilingIsHeldForItsDetachTimeThenDropped) {
    engine::Scene& room = world.Load("room.json");
    auto* body = room.FindByIdPath("body")->GetComponent<StickyMovementController>();
    StickyMovementParams::Values values = test::TestValues();
    values.detachTime = GetParam().detachTime;
    values.forwardClimbSpeed = 3.0f;  // slow enough not to reach the far wall within the hold
    // The default test values have no gravity, and without it the body would not drop to the floor
    // after letting go.
    values.gravity = glm::vec2(0.0f, -20.0f);
    body->SetDefaultParams(std::make_shared<StickyMovementParams>(values));
    body->StartMovingForward();

    int toCeiling = world.StepUntil([&] { return Rounded(body->GroundNormal()) == glm::vec2(0, -1); }, 300);
    if (GetParam().detachTime == 0.0f) {
        // StepUntil returns its limit plus one when the condition never held, so 301 here means
        // the ceiling was not taken.
        EXPECT_GT(toCeiling, 300) << "a ceiling that can't be held is never taken";
        return;
    }
    ASSERT_LE(toCeiling, 300);
    int held = world.StepUntil([&] { return body->State() == MoveState::Falling; }, 300);
    // The count starts once the body's normal faces down. Half a second is 30 steps, and the
    // tolerance of one and a half steps accepts 29 to 31.
    EXPECT_NEAR(static_cast<float>(held) / 60.0f, GetParam().detachTime, 1.5f / 60.0f);
    EXPECT_NEAR(body->FallingSpeed().x, -3.0f, 0.05f) << "leaves with its last step's displacement per step";
    // One step of this gravity would add about -0.33, far outside the tolerance, so the body must
    // let go with its climbing velocity alone.
    EXPECT_NEAR(body->FallingSpeed().y, 0.0f, 0.05f);
    EXPECT_FLOAT_EQ(body->DetachTimer(), 0.0f);
    int fall = world.StepUntil([&] { return body->State() == MoveState::OnGround; }, 300);
    EXPECT_LE(fall, 300);
    EXPECT_EQ(Rounded(body->GroundNormal()), glm::vec2(0, 1)) << "dropped onto the floor";
}

INSTANTIATE_TEST_SUITE_P(Times, CeilingHoldTest,
                         ::testing::Values(CeilingCase{"HalfASecond", 0.5f}, CeilingCase{"OneAndAHalfSeconds", 1.5f},
                                           CeilingCase{"Unholdable", 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FallingTest, AJumpLeavesAlongItsNormalisedDirectionAndATinyDirectionIsNone) {
    engine::GameObject& floor = world.Surface("floor", {{-5, 0}, {5, 0}});
    StickyMovementController& body = world.Body({0.0f, 0.5f});
    // The body has to take the floor first, or the check that the jump clears the collider would
    // prove nothing.
    world.Step();
    ASSERT_EQ(body.CurrentCollider(), floor.GetComponent<engine::Collider2D>());
    // The direction's length is 13 with z included, so at speed 13 the x and y parts stay 3 and 4.
    // Normalising x and y alone would give 7.8 and 10.4.
    body.JumpInDirection(glm::vec3(3.0f, 4.0f, 12.0f), 13.0f);
    EXPECT_EQ(body.State(), MoveState::Falling);
    EXPECT_EQ(body.CurrentCollider(), nullptr);
    EXPECT_NEAR(body.FallingSpeed().x, 3.0f, 1e-5f) << "z counts in the length";
    EXPECT_NEAR(body.FallingSpeed().y, 4.0f, 1e-5f);
    // Normalising this vector would give the full speed of 13 along x; it counts as no direction
    // instead, and the earlier falling speed is replaced by zero.
    body.JumpInDirection(glm::vec3(1e-6f, 0.0f, 0.0f), 13.0f);
    EXPECT_EQ(body.FallingSpeed(), glm::vec2(0.0f));
}

}  // namespace
}  // namespace clamber
