/*
 * Runs PlayerMovement over a StickyMovementController in a small physics world and checks what the
 * facade passes on to the controller and reads back from it. A test calls the facade, advances the
 * world where a result needs steps to show, then reads either the facade or the controller behind
 * it. The fixture takes one step before any test begins, so the body already stands on the floor
 * when the first command arrives.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "player/PlayerMovement.h"
#include "player/movement/MovementTestWorld.h"
#include "player/movement/SurfaceSlideTimeSetup.h"

namespace clamber {
namespace {

using test::MovementTestWorld;
using test::Rounded;

// The facade over a body standing on a floor 40 long with a wall 5 to its right.
class PlayerMovementTest : public ::testing::Test {
protected:
    PlayerMovementTest()
        : floor(world.Surface("floor", {{-20, 0}, {5, 0}, {5, 10}})),
          controller(world.Body({0.0f, 0.5f})),
          movement(controller) {
        world.Step();
    }

    // Declared first because members are initialised in declaration order: floor and controller
    // refer to objects made by world, and movement is built over controller.
    MovementTestWorld world;
    engine::GameObject& floor;
    StickyMovementController& controller;
    PlayerMovement movement;
};

TEST_F(PlayerMovementTest, TheDirectionIsOnlyRememberedUntilMovingStarts) {
    EXPECT_FALSE(movement.MovingRight());
    movement.SetRightDirection();
    world.Step(5);
    EXPECT_EQ(controller.Position(), glm::vec2(0.0f, 0.5f)) << "choosing a direction doesn't start the run";
    EXPECT_FLOAT_EQ(movement.ForwardSpeed(), 0.0f);

    movement.StartMoving();
    EXPECT_FLOAT_EQ(movement.ForwardSpeed(), 6.0f);
    world.Step(5);
    EXPECT_GT(controller.Position().x, 0.3f);
    // Choosing left changes nothing yet; the StartMoving that follows applies it and turns the
    // speed from 6 to -6.
    movement.SetLeftDirection();
    movement.StartMoving();
    EXPECT_FLOAT_EQ(movement.ForwardSpeed(), -6.0f) << "against the forward tangent";
    world.Step(10);
    EXPECT_LT(controller.Position().x, 0.0f);

    // The run is started afresh for each way of stopping, so the second one can't pass on the zero
    // speed left by the first.
    for (auto stop : {&PlayerMovement::StopMoving, &PlayerMovement::StopMovingInstantly}) {
        movement.StartMoving();
        world.Step(2);
        (movement.*stop)();
        EXPECT_FLOAT_EQ(controller.RunningSpeed(), 0.0f) << "stopped at once";
        EXPECT_FLOAT_EQ(movement.ForwardSpeed(), 0.0f);
    }
}

TEST_F(PlayerMovementTest, TheFrontWallIsLookedForInTheRunningDirection) {
    glm::vec2 normal;
    movement.SetRightDirection();
    EXPECT_NEAR(movement.GetDistanceToFrontWall(normal), 5.0f, 1e-4f);
    EXPECT_EQ(Rounded(normal), glm::vec2(-1, 0));
    movement.SetLeftDirection();
    // Nothing stands to the left, so the lookup gives its no-wall answer: a distance of 100 and an
    // upward normal, which also overwrites the (-1, 0) left by the call before.
    EXPECT_FLOAT_EQ(movement.GetDistanceToFrontWall(normal), 100.0f);
    EXPECT_EQ(normal, glm::vec2(0, 1));
    // The forward direction is the surface's tangent and stays (1, 0) while left is chosen; the
    // running direction shows in the sign of the speed instead.
    EXPECT_EQ(Rounded(movement.ForwardMoveDirection()), glm::vec2(1, 0));
}

TEST_F(PlayerMovementTest, WithPhysicsOffTheBodyStaysPutButCarriersStillMoveIt) {
    movement.SetRightDirection();
    movement.StartMoving();
    movement.TurnOffPhysics();
    glm::vec2 at = movement.Position();
    world.Step(5);
    EXPECT_EQ(movement.Position(), at) << "frozen";
    movement.SetPosition(movement.Position() + glm::vec2(0.5f, 0.25f));
    world.Step();
    EXPECT_EQ(movement.Position(), at + glm::vec2(0.5f, 0.25f)) << "a platform carrying the player moves it";
    // Undoes the carried distance, so that the last check measures the run alone from at.x.
    movement.SetPosition(movement.Position() - glm::vec2(0.5f, 0.25f));
    movement.TurnOnPhysics();
    world.Step(5);
    EXPECT_GT(movement.Position().x, at.x + 0.3f) << "running again";
}

TEST_F(PlayerMovementTest, AJumpLeavesTheGroundAndTheFallingSpeedIsTheControllers) {
    EXPECT_TRUE(movement.OnGround());
    // The direction has length 2 but the speed comes out as 7, not 14: only where the vector
    // points counts.
    movement.JumpInDirection({0.0f, 2.0f}, 7.0f);
    EXPECT_FALSE(movement.OnGround());
    EXPECT_EQ(movement.FallingSpeed(), glm::vec2(0.0f, 7.0f));
    movement.SetFallingSpeed({1.0f, 2.0f});
    EXPECT_EQ(controller.FallingSpeed(), glm::vec2(1.0f, 2.0f));
    world.Step();
    EXPECT_NEAR(movement.ActualMoveDirection().y, 0.0f, 1e-6f) << "the last step's move shows one step later";
    world.Step();
    EXPECT_GT(movement.ActualMoveDirection().y, 0.0f);
}

TEST_F(PlayerMovementTest, AZonesSlideTimingsWinOverTheHeldSurfacesUntilCleared) {
    EXPECT_EQ(movement.GetCurrentSlideSetup(), nullptr) << "a plain floor has none";
    // The component is found on the floor without another step, so the held surface is asked at
    // the time of the call.
    auto& surfaceTimings = floor.AddComponent<SurfaceSlideTimeSetup>();
    EXPECT_EQ(movement.GetCurrentSlideSetup(), &surfaceTimings);
    auto& zoneTimings = world.scene.CreateObject("zone").AddComponent<SurfaceSlideTimeSetup>();
    movement.SetSlideSetup(&zoneTimings);
    EXPECT_EQ(movement.GetCurrentSlideSetup(), &zoneTimings);
    movement.SetSlideSetup(nullptr);
    EXPECT_EQ(movement.GetCurrentSlideSetup(), &surfaceTimings);
    movement.JumpInDirection({0.0f, 1.0f}, 5.0f);
    EXPECT_EQ(movement.GetCurrentSlideSetup(), nullptr) << "in the air nothing is held";
}

}  // namespace
}  // namespace clamber
