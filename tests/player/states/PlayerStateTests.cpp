/*
 * Checks how the player's states answer to surface angle, walls, taps and time. A test sets the
 * fakes, enters a state directly, taps or steps by 1/60 second, and then looks at the launches,
 * the side faced and the state reached. Surfaces are given as normals, but the angle derived from
 * one depends on the side faced too, so a case needs both. Landing is staged by setting the ground
 * flag by hand, since a launch clears it and the fake does not set it again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PlayerStateDoubles.h"
#include "engine/core/Log.h"
#include "player/states/PlayerStateClimbing.h"
#include "player/states/PlayerStateFalling.h"
#include "player/states/PlayerStateIdle.h"
#include "player/states/PlayerStateJumping.h"
#include "player/states/PlayerStateSliding.h"
#include "player/states/PlayerStateSlidingDown.h"
#include "player/states/PlayerStateWalking.h"

namespace clamber::test {
namespace {

constexpr float kPi = 3.14159265f;

// The ground normal under a character that travels at `angle` degrees (0 floor, 90 up a wall, 180 ceiling).
glm::vec2 NormalForAngle(float angle, bool movingRight) {
    // The direction is built for moving right and mirrored in x for moving left, so that 90 means
    // up a wall on either side: the normal is (-1, 0) when moving right and (1, 0) when moving
    // left.
    float radians = angle * kPi / 180.0f;
    glm::vec2 travel(std::cos(radians), std::sin(radians));
    if (!movingRight) {
        travel.x = -travel.x;
        return glm::vec2(travel.y, -travel.x);  // travel turned clockwise by 90
    }
    return glm::vec2(-travel.y, travel.x);  // travel turned counter-clockwise by 90
}

// The tolerance applies to each coordinate and leaves room for single-precision rounding in
// computed directions.
void ExpectNear(glm::vec2 actual, glm::vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

// A new object is built for each test, so fakes, machine and jump count start afresh; within one
// test they carry over from case to case.
class PlayerStatesTest : public ::testing::Test, public PlayerStatesFixture {};

TEST_F(PlayerStatesTest, GroundAngleFollowsTheTravelDirection) {
    struct Case {
        glm::vec2 normal;
        bool right;
        float angle;
    };
    // One wall gives two angles: the normal (-1, 0) is 90 when moving right, which is up, and 270
    // when moving left, which is down.
    const Case cases[] = {
        {{0, 1}, true, 0},    {{0, 1}, false, 0},  {{-1, 0}, true, 90},   {{1, 0}, false, 90},
        {{0, -1}, true, 180}, {{1, 0}, true, 270}, {{-1, 0}, false, 270},
    };
    Enter<PlayerStateIdle>();
    auto& state = machine.GetState<PlayerStateIdle>();
    for (const Case& c : cases) {
        movement.groundNormal = c.normal;
        movement.movingRight = c.right;
        // No step is made between the cases, so the angle has to be worked out at the call and not
        // kept from an earlier tick.
        EXPECT_NEAR(state.CurrentGroundAngle(), c.angle, 1e-3f)
            << "normal (" << c.normal.x << ", " << c.normal.y << ") moving " << (c.right ? "right" : "left");
    }
}

TEST_F(PlayerStatesTest, JumpLeavesEachSurfaceInItsDirection) {
    struct Case {
        const char* surface;
        glm::vec2 normal;
        bool right;
        glm::vec2 direction;
        bool rightAfter;
    };
    const float s = std::sqrt(0.5f);
    // The directions have length 1. From a floor it is (1, 3) / sqrt(10), about 18 degrees off
    // upright; from a wall it is 45 degrees away from it; from a ceiling it is 25 degrees off
    // straight down and against the run. The gentle slope gives the floor's launch, not one tilted
    // with the slope.
    const Case cases[] = {
        {"floor, running right", {0, 1}, true, {0.31622776f, 0.94868326f}, true},
        {"floor, running left", {0, 1}, false, {-0.31622776f, 0.94868326f}, false},
        {"gentle slope", NormalForAngle(30, true), true, {0.31622776f, 0.94868326f}, true},
        {"right-hand wall going up", {-1, 0}, true, {-s, s}, false},
        {"right-hand wall going down", {-1, 0}, false, {-s, -s}, false},
        {"left-hand wall going down", {1, 0}, true, {s, s}, true},
        {"left-hand wall going up", {1, 0}, false, {s, s}, true},
        {"ceiling, running right", {0, -1}, true, {-0.42261826f, -0.90630779f}, false},
        {"ceiling, running left", {0, -1}, false, {0.42261826f, -0.90630779f}, true},
    };
    for (const Case& c : cases) {
        // The states work on this very object, so it is assigned over in place. That empties the
        // record of jumps and puts the character back on the ground.
        movement = FakeMovement();
        movement.groundNormal = c.normal;
        movement.movingRight = c.right;
        // The jump count is not reset by the loop, so passing through walking has to give the
        // jumps back; otherwise the third case would have none left.
        Enter<PlayerStateWalking>();
        controls.Tap();
        Step();
        ASSERT_TRUE(In<PlayerStateJumping>()) << c.surface;
        ASSERT_EQ(movement.jumps.size(), 1u) << c.surface;
        ExpectNear(movement.jumps[0].direction, c.direction, c.surface);
        EXPECT_FLOAT_EQ(movement.jumps[0].speed, kJumpSpeed) << c.surface;
        EXPECT_EQ(movement.movingRight, c.rightAfter) << c.surface;
    }
}

TEST_F(PlayerStatesTest, HoldingTheFirstJumpKeepsItsLaunchForAFifthOfASecond) {
    movement.movingRight = true;
    Enter<PlayerStateWalking>();
    controls.Tap();
    Step();
    // Drops the take-off itself, so that what is recorded from here on are the repeats made while
    // the touch is held.
    movement.jumps.clear();
    Steps(30);  // still held
    // 0.2 s of prolonging at 1/60 s a step: 12 steps, the last one leaving a hair above zero.
    EXPECT_GE(movement.jumps.size(), 12u);
    EXPECT_LE(movement.jumps.size(), 13u);
    ExpectNear(movement.jumps.front().direction, {0.31622776f, 0.94868326f}, "restored launch");
    // The steps left over after the prolonging must leave the time at zero and not run it below.
    EXPECT_FLOAT_EQ(machine.GetState<PlayerStateJumping>().JumpTimeRemaining(), 0.0f);
}

TEST_F(PlayerStatesTest, AnAirJumpTurnsRoundAndTheThirdTapDoesNothing) {
    movement.movingRight = true;
    Enter<PlayerStateWalking>();
    controls.Tap();
    Step();
    // Let go for one step, so that no repeated launch is recorded between the two taps and the
    // count of 2 stands for just the two jumps.
    controls.touched = false;
    Step();
    controls.Tap();
    Step();
    ASSERT_EQ(movement.jumps.size(), 2u);
    ExpectNear(movement.jumps[1].direction, {-0.31622776f, 0.94868326f}, "air jump");
    EXPECT_FALSE(movement.movingRight) << "the air jump turns the character round";
    EXPECT_EQ(parameters.JumpsRemaining(), 0);

    controls.Tap();
    Step();
    EXPECT_EQ(movement.jumps.size(), 2u) << "no jumps left";

    // The ground normal is still that of a floor, so setting the flag is enough for the next step
    // to end in walking.
    movement.onGround = true;
    Step();
    EXPECT_TRUE(In<PlayerStateWalking>());
    EXPECT_EQ(parameters.JumpsRemaining(), 2) << "landing gives the jumps back";
    EXPECT_TRUE(graphics.Saw("PlayLandSound"));
}

TEST_F(PlayerStatesTest, AJumpEntryWithoutJumpsLeftWaitsForLanding) {
    movement.onGround = false;
    // Both jumps are spent beforehand, so the entry finds none left and may neither launch nor
    // play the jump.
    parameters.UseJump();
    parameters.UseJump();
    Enter<PlayerStateJumping>();
    EXPECT_TRUE(movement.jumps.empty());
    EXPECT_FALSE(graphics.Saw("PlayJumpAnimation"));
}

TEST_F(PlayerStatesTest, ABouncePadJumpIsFreeAndGoesWhereThePadPoints) {
    movement.onGround = false;
    parameters.UseJump();
    parameters.UseJump();
    auto& jumping = machine.GetState<PlayerStateJumping>();
    // Both settings come before the entry because the entry itself launches: the jump is recorded
    // without a step. The direction (3, 4) has length 5 and is scaled to (0.6, 0.8), and the 20 is
    // used in place of the base speed of 15.
    jumping.UseFreeJump();
    jumping.SetTargetDirectionMode({3, 4}, 20);
    Enter<PlayerStateJumping>();
    ASSERT_EQ(movement.jumps.size(), 1u);
    ExpectNear(movement.jumps[0].direction, {0.6f, 0.8f}, "pad direction");
    EXPECT_FLOAT_EQ(movement.jumps[0].speed, 20.0f);
    EXPECT_EQ(parameters.JumpsRemaining(), 0) << "a free jump uses none";
}

// A spring met with the tap still held on from an earlier jump: holding keeps the spring's throw going, never the
// launch of the jump before it.
TEST_F(PlayerStatesTest, HoldingOnThroughABouncePadKeepsThePadsLaunch) {
    movement.movingRight = true;
    Enter<PlayerStateWalking>();
    controls.Tap();
    // The first step launches and the other 19 hold, more than the 12 or so that prolong a jump.
    // The touch is never released, so it is still held at the landing and on the pad.
    Steps(20);  // held past the jump's prolonging
    movement.onGround = true;
    Step();
    ASSERT_TRUE(In<PlayerStateWalking>()) << "landed with the tap still held";
    movement.onGround = false;
    auto& jumping = machine.GetState<PlayerStateJumping>();
    jumping.UseFreeJump();
    jumping.SetTargetDirectionMode({3, 4}, 20);
    Enter<PlayerStateJumping>();
    // Removes the launch made on entry, so that only the repeats from holding are checked below.
    movement.jumps.clear();
    Steps(5);
    ASSERT_FALSE(movement.jumps.empty()) << "the first jump since landing is prolonged while held";
    // Had the launch of the floor jump been kept, these would point along (0.316, 0.949) at a
    // speed of 15.
    for (const auto& launch : movement.jumps) {
        ExpectNear(launch.direction, {0.6f, 0.8f}, "the pad's direction");
        EXPECT_FLOAT_EQ(launch.speed, 20.0f);
    }
}

TEST_F(PlayerStatesTest, AnAirLockHoldsTheCharacterUntilTheNextTap) {
    movement.movingRight = true;
    Enter<PlayerStateWalking>();
    controls.Tap();
    Step();
    controls.touched = false;
    machine.GetState<PlayerStateJumping>().AirLock();
    Steps(10);
    EXPECT_FALSE(movement.physicsOn);
    // Taken before the tap, so that the comparison shows the one launch made by the release. The
    // take-off had used one of two jumps, and the release leaves the remaining one.
    size_t jumps = movement.jumps.size();
    controls.Tap();
    Step();
    EXPECT_TRUE(movement.physicsOn);
    EXPECT_EQ(movement.jumps.size(), jumps + 1);
    EXPECT_FALSE(movement.movingRight) << "released by a reversing jump";
    EXPECT_EQ(parameters.JumpsRemaining(), 1) << "the release counts no jump";
}

TEST_F(PlayerStatesTest, LandingDependsOnTheSurfaceAngle) {
    struct Case {
        float angle;
        const char* expected;
    };
    // The character holds on at 180 but not at 201, and again at 280 but not at 269.5, so the ends
    // of the range in which it lets go lie between those angles.
    const Case cases[] = {{0, "Walking"},   {90, "Climbing"}, {180, "Climbing"}, {300, "Sliding"},
                          {280, "Sliding"}, {230, "Falling"}, {201, "Falling"},  {269.5f, "Falling"}};
    for (const Case& c : cases) {
        movement = FakeMovement();
        movement.movingRight = true;
        movement.onGround = false;
        Enter<PlayerStateFalling>();
        // The falling state is entered in the air and the surface appears only now, so it is the
        // step that has to choose the next state.
        movement.onGround = true;
        movement.groundNormal = NormalForAngle(c.angle, true);
        Step();
        std::string state = c.expected;
        bool matched =
            (state == "Walking" && In<PlayerStateWalking>()) || (state == "Climbing" && In<PlayerStateClimbing>()) ||
            (state == "Sliding" && In<PlayerStateSliding>()) || (state == "Falling" && In<PlayerStateFalling>());
        EXPECT_TRUE(matched) << "landing at " << c.angle << " should end in " << c.expected;
        // Ending in the falling state is not enough, as the character has touched the surface. It
        // must also be launched straight down at 0.1, which takes it off the ground again.
        if (state == "Falling") {
            ASSERT_FALSE(movement.jumps.empty()) << c.angle;
            ExpectNear(movement.jumps.back().direction, {0, -1}, "let go downwards");
            EXPECT_FLOAT_EQ(movement.jumps.back().speed, 0.1f);
        }
    }
}

TEST_F(PlayerStatesTest, ASteepWallAheadStopsTheRunnerUntilATapJumps) {
    movement.movingRight = true;
    // The wall is near, and its normal points straight back at the runner, so it cannot be run up
    // as a slope.
    movement.frontWallDistance = 0.3f;
    movement.frontWallNormal = {-1, 0};
    Enter<PlayerStateWalking>();
    Step();
    ASSERT_TRUE(In<PlayerStateIdle>());
    EXPECT_EQ(movement.runningMultiplier, 0.0f);
    // The idle state still answers a tap, which is how a runner stopped at a wall gets away.
    controls.Tap();
    Step();
    EXPECT_TRUE(In<PlayerStateJumping>());
}

TEST_F(PlayerStatesTest, AClimberTurnsRoundAtAWallAheadAtMoreThan45Degrees) {
    movement.movingRight = true;
    // Going up a right-hand wall towards a ceiling: the two normals are 90 degrees apart, well
    // above 45. The climber stays on its wall and only changes side, which turns the angle from 90
    // to 270, so it now heads down.
    movement.groundNormal = {-1, 0};
    movement.frontWallDistance = 0.3f;
    movement.frontWallNormal = {0, -1};
    Enter<PlayerStateClimbing>();
    Step();
    EXPECT_TRUE(In<PlayerStateClimbing>());
    EXPECT_FALSE(movement.movingRight);
    EXPECT_TRUE(graphics.Saw("TurnLeft"));
}

TEST_F(PlayerStatesTest, AClimberThatCannotClimbSlidesDownThenFaster) {
    movement.movingRight = true;
    movement.groundNormal = {-1, 0};
    movement.forwardSpeed = 0.0f;
    Enter<PlayerStateClimbing>();
    EXPECT_TRUE(graphics.Saw("PlayClimbAnimation(false)"));
    // Fifty-nine steps are 0.98 s, just short of the second. The two after them go past it with
    // one step to spare for rounding in the summed time.
    Steps(59);
    EXPECT_TRUE(In<PlayerStateClimbing>()) << "holds on for a second";
    Steps(2);
    ASSERT_TRUE(In<PlayerStateSlidingDown>());
    // The slide puts its speed into the shared sticky parameters; the fake's own forwardSpeed is a
    // separate field and stays 0 throughout.
    EXPECT_FLOAT_EQ(sticky->ForwardSpeed(), -3.0f);
    // Ninety steps make the 1.5 s of the slow stage, so 89 stay within it and two more lead past
    // it, where the speed doubles.
    Steps(89);
    EXPECT_FLOAT_EQ(sticky->ForwardSpeed(), -3.0f) << "speeds up only after 1.5 s";
    Steps(2);
    EXPECT_FLOAT_EQ(sticky->ForwardSpeed(), -6.0f);

    // A floor under the character ends the slide. Its speed has to be taken back on leaving, or
    // the -6 would carry over into walking.
    movement.groundNormal = {0, 1};
    Step();
    EXPECT_TRUE(In<PlayerStateWalking>());
    EXPECT_FLOAT_EQ(sticky->ForwardSpeed(), 0.0f) << "leaving the slide ends slide-down mode";
}

TEST_F(PlayerStatesTest, EveryEntryIsLoggedWithTheStateName) {
    engine::LogCapture log;
    Enter<PlayerStateWalking>();
    Enter<PlayerStateWalking>();
    int seen = 0;
    for (const auto& line : log.lines()) {
        // A match counts as 1 in the sum. The whole text is compared, so lines that merely contain
        // the state's name are not counted.
        seen += line.text == "Go to state PlayerStateWalking";
    }
    EXPECT_EQ(seen, 2) << "going to the current state enters it again";
}

}  // namespace
}  // namespace clamber::test
