/*
 * Checks how a moving platform starts, shuttles and restarts, and how it carries whatever rides on
 * it. A player entering the trigger strip on its top sets it going; riders are then either
 * registered by hand or picked up because their controller touches the solid box. Most checks
 * compare the rider's displacement over a step with the platform's own over that same step, which
 * stays valid when the platform turns round. The later part repeats this with a controller that
 * runs on the platform by itself, for both orders of ticking.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "LevelObjectTestWorld.h"
#include "engine/core/GameError.h"
#include "level/objects/MovingPlatform.h"
#include "level/objects/MovingPlatformContact.h"
#include "player/movement/StickyMovementController.h"
#include "player/movement/StickyMovementParams.h"

namespace clamber::test {
namespace {

// A 2 x 0.5 platform at the origin with a trigger strip on its top, heading for (3, 0) at 2 units/s, taken
// through the level controller's first phases.
class MovingPlatformTest : public ::testing::Test {
protected:
    // The calls at the end must keep their order: initialising reads the parts, saving records the
    // start, and restarting puts the platform there, waiting.
    void SetUp() override {
        engine::GameObject& object = world.Object("platform", {0.0f, 0.0f});
        auto& body = object.AddComponent<engine::Rigidbody2D>();
        body.SetBodyType(engine::RigidbodyType2D::Kinematic);
        auto& solid = object.AddComponent<engine::BoxCollider2D>();
        solid.SetSize({2.0f, 0.5f});
        // The strip is centred at 0.5 and 0.5 high, so it spans 0.25 to 0.75 and lies right on the
        // platform's top. As a child it travels along.
        engine::GameObject& contact = world.Object("contact", {0.0f, 0.5f}, &object.transform());
        auto& trigger = contact.AddComponent<engine::BoxCollider2D>();
        trigger.SetSize({2.0f, 0.5f});
        trigger.SetIsTrigger(true);
        engine::GameObject& target = world.Object("target", {3.0f, 0.0f});

        platform = &object.AddComponent<MovingPlatform>();
        platform->SetParts(&body, &solid, &trigger, &target.transform(), 2.0f);
        contact.AddComponent<MovingPlatformContact>().SetParts(&contact.transform(), platform);
        platform->OnInitialize();
        platform->SaveInitialState();
        platform->OnRestart();
    }

    glm::vec2 Position() const { return glm::vec2(platform->transform().position()); }

    // Puts a player on the contact strip and steps until the platform has noticed it.
    void Touch() {
        // The circle spans 0.2 to 1.0 in height, which puts it well inside the strip. A failed
        // assertion here ends this helper but not the test that called it.
        player = &world.Player({0.0f, 0.6f});
        world.Step();
        ASSERT_TRUE(platform->Moving()) << "a player entering the contact area starts the platform";
    }

    LevelObjectTestWorld world;
    MovingPlatform* platform = nullptr;
    engine::GameObject* player = nullptr;
};

TEST_F(MovingPlatformTest, WaitsForThePlayerThenReachesTheTargetOnTimeAndTurnsBack) {
    world.Step(30);
    EXPECT_EQ(Position(), glm::vec2(0.0f)) << "nobody touched it";
    EXPECT_EQ(platform->StartPosition(), glm::vec2(0.0f));
    EXPECT_EQ(platform->TargetPosition(), glm::vec2(3.0f, 0.0f));

    Touch();
    int steps = 0;
    // The cap of 200 steps ends the loop if the platform never arrives, and the count check below
    // then reports it.
    while (platform->MovingToTarget() && steps < 200) {
        world.Step();
        ++steps;
    }
    EXPECT_NEAR(steps, 90, 1) << "3 units at 2 units/s is 1.5 s of 1/60 s steps";
    // Compared exactly: the last step has to be cut short at the target instead of running past it
    // or stopping just before it.
    EXPECT_EQ(Position(), glm::vec2(3.0f, 0.0f)) << "it lands on the target exactly";

    world.Step();
    EXPECT_LT(Position().x, 3.0f) << "it turns back at once";
    // One way takes 90 steps, so 200 more include a turn at the start as well as one at the
    // target.
    world.Step(200);
    EXPECT_TRUE(platform->Moving()) << "it shuttles until a restart";
}

// Same place and shape as the player in Touch, but without the player component.
TEST_F(MovingPlatformTest, SomethingOtherThanThePlayerDoesNotStartIt) {
    engine::GameObject& box = world.Object("box", {0.0f, 0.6f});
    box.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    box.AddComponent<engine::CircleCollider2D>().SetRadius(0.4f);
    world.Step(5);
    EXPECT_FALSE(platform->Moving());
}

TEST_F(MovingPlatformTest, ARestartMidRouteReturnsToTheStartAndWaitsForANewTouch) {
    Touch();
    // Thirty steps at 2 units/s take it about one unit along, clearly away from the start and well
    // short of the target.
    world.Step(30);
    ASSERT_GT(Position().x, 0.5f);

    platform->OnRestart();
    world.Step(10);
    EXPECT_EQ(Position(), glm::vec2(0.0f));
    EXPECT_FALSE(platform->Moving()) << "the player still standing there is no new touch";
    EXPECT_TRUE(platform->MovingToTarget());

    // The step between leaving and returning is what makes this a new touch; moved away and back
    // within one step, the player would never seem to have left.
    player->transform().SetPosition({0.0f, 5.0f, 0.0f});
    world.Step();
    player->transform().SetPosition({0.0f, 0.6f, 0.0f});
    world.Step();
    EXPECT_TRUE(platform->Moving()) << "touching it again starts it again";
}

// Both riders are far from the platform, which shows that registration alone decides who is
// carried, whatever the position.
TEST_F(MovingPlatformTest, ARiderMovesByExactlyThePlatformsDisplacementUntilItLeaves) {
    Touch();
    Rider rider({10.0f, 10.0f});
    Rider twice({-4.0f, 2.0f});
    platform->StartContact(rider);
    platform->StartContact(twice);
    platform->StartContact(twice);
    // The platform turns round after 90 steps, so 100 steps include the change of direction.
    for (int i = 0; i < 100; ++i) {
        glm::vec2 platformBefore = Position();
        glm::vec2 riderBefore = rider.Position();
        glm::vec2 twiceBefore = twice.Position();
        world.Step();
        glm::vec2 moved = Position() - platformBefore;
        // Within rounding: the rider sits far from the platform, where floats are coarser.
        ASSERT_LT(glm::length(rider.Position() - riderBefore - moved), 1e-5f) << "step " << i;
        ASSERT_LT(glm::length(twice.Position() - twiceBefore - 2.0f * moved), 1e-5f)
            << "registered twice, moved twice; step " << i;
    }
    platform->EndContact(rider);
    // Ends just one of the two registrations, so this rider must go on moving until the second
    // call below.
    platform->EndContact(twice);
    glm::vec2 riderLeft = rider.Position();
    glm::vec2 twiceLeft = twice.Position();
    world.Step(10);
    EXPECT_EQ(rider.Position(), riderLeft);
    EXPECT_NE(twice.Position(), twiceLeft) << "still registered once";
    platform->EndContact(twice);
    platform->EndContact(twice);  // ending a contact that isn't there is harmless
    EXPECT_TRUE(platform->Contacts().empty());
}

// Controllers touching the solid collider ride along only while standing where the platform was; they are
// disabled here so that their own movement doesn't blur what the platform did to them.
TEST_F(MovingPlatformTest, TouchingControllersRideOnlyFromInsideThePlatformsFootprint) {
    // The platform's box reaches 1 unit to each side. A circle of radius 0.4 at x = -1.3 extends
    // to -0.9 and so touches it, but its centre lies outside. The other centre, at (0.2, 0.1), is
    // inside.
    struct Case {
        const char* name;
        glm::vec2 at;
        bool carried;
    };
    const Case cases[] = {
        {"centre over the platform", {0.2f, 0.1f}, true},
        {"brushing its trailing side", {-1.3f, 0.0f}, false},
    };
    std::vector<StickyMovementController*> controllers;
    for (const Case& c : cases) {
        engine::GameObject& object = world.Object(c.name, c.at);
        object.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
        object.AddComponent<engine::CircleCollider2D>().SetRadius(0.4f);
        auto& controller = object.AddComponent<StickyMovementController>();
        controller.SetEnabled(false);
        controllers.push_back(&controller);
    }
    // The platform learns which controllers touch it during a step. It doesn't move yet, as
    // neither of them is a player.
    world.Step();
    ASSERT_EQ(platform->StickyMovementControllers().size(), 2u) << "both touch the solid collider";

    Touch();
    glm::vec2 platformBefore = Position();
    std::vector<glm::vec2> before;
    for (auto* controller : controllers) {
        before.push_back(controller->Position());
    }
    // Three steps carry the platform about 0.1 units, enough to tell a carried controller from one
    // left behind.
    world.Step(3);
    glm::vec2 moved = Position() - platformBefore;
    ASSERT_GT(moved.x, 0.0f);
    for (size_t i = 0; i < controllers.size(); ++i) {
        glm::vec2 expected = cases[i].carried ? before[i] + moved : before[i];
        EXPECT_NEAR(controllers[i]->Position().x, expected.x, 1e-5f) << cases[i].name;
        EXPECT_NEAR(controllers[i]->Position().y, expected.y, 1e-5f) << cases[i].name;
    }

    // Once it no longer touches, a controller is forgotten.
    controllers[0]->transform().SetPosition({0.0f, 20.0f, 0.0f});
    world.Step();
    // Counts this one controller instead of expecting an empty list, as the other may still be
    // touching.
    EXPECT_EQ(std::count(platform->StickyMovementControllers().begin(), platform->StickyMovementControllers().end(),
                         controllers[0]),
              0);
}

TEST_F(MovingPlatformTest, TheContactExposesItsAttachPointAndPlatform) {
    auto* component = world.scene.FindObjectOfType<MovingPlatformContact>();
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->Platform(), platform);
    EXPECT_EQ(component->Center(), &component->transform());
}

// The fastest platform levels are built with: faster than the body runs.
constexpr float kFastestPlatformSpeed = 10.0f;
// In one step the platform covers 10/60 = 0.167 units and the body 0.1, so a body running against
// the motion is still swept along.
constexpr float kRunSpeed = 6.0f;

struct RideCase {
    const char* name;
    glm::vec2 route;  // from the start to the target
    float run;        // +1 forward, -1 backward, 0 standing
};

// The two ways of being carried: StartContact called by the test, or the platform finding the
// controller's collider on its solid box.
enum class Riding { Registered, Touching };

// A movement controller running on a 12 x 0.5 platform that shuttles at the fastest speed: registered as a rider
// (as the player's movement is), or holding the platform with a collider that touches it. `bodyFirst`: the
// controller ticks before the platform in each step.
class PlatformRide : public ::testing::Test {
protected:
    void Build(const RideCase& c, bool bodyFirst, Riding riding) {
        // Held 0.5 off the top: a circle of 0.5 reaches it, one of 0.4 doesn't.
        float radius = riding == Riding::Touching ? 0.5f : 0.4f;
        // Components created earlier tick earlier, so adding the body before or after the platform
        // is what sets the order under test.
        if (bodyFirst) {
            AddBody(radius);
        }
        engine::GameObject& object = world.Object("platform", {0.0f, 0.0f});
        auto& rigidBody = object.AddComponent<engine::Rigidbody2D>();
        rigidBody.SetBodyType(engine::RigidbodyType2D::Kinematic);
        auto& solid = object.AddComponent<engine::BoxCollider2D>();
        solid.SetSize({12.0f, 0.5f});
        engine::GameObject& contact = world.Object("contact", {0.0f, 0.5f}, &object.transform());
        auto& trigger = contact.AddComponent<engine::BoxCollider2D>();
        trigger.SetSize({12.0f, 0.5f});
        trigger.SetIsTrigger(true);
        // The platform starts at the origin, so the route and the target position are the same.
        engine::GameObject& target = world.Object("target", c.route);
        platform = &object.AddComponent<MovingPlatform>();
        platform->SetParts(&rigidBody, &solid, &trigger, &target.transform(), kFastestPlatformSpeed);
        platform->OnInitialize();
        platform->SaveInitialState();
        platform->OnRestart();
        if (!bodyFirst) {
            AddBody(radius);
        }
    }

    void AddBody(float radius) {
        // At 0.75 the body is held 0.5 above the top at 0.25, matching its ground offset. Its
        // centre is on the strip's upper edge, and a circle of radius 0.4 ends 0.1 short of the
        // solid box while still reaching into the strip.
        engine::GameObject& object = world.Object("rider", {0.0f, 0.75f});
        object.SetLayer(1);  // off its own rays' mask
        object.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
        object.AddComponent<engine::CircleCollider2D>().SetRadius(radius);
        // Makes the body count as a player, so that it starts the platform by itself.
        object.AddComponent<StandInPlayer>();
        body = &object.AddComponent<StickyMovementController>();
        body->SetContactDistance(0.3f);
        body->SetGroundOffset(0.5f);
        body->SetLayerMask(CombinedLayerMaskContainer({0}, {}));
        StickyMovementParams::Values values;
        values.forwardSpeed = kRunSpeed;
        values.forwardClimbSpeed = kRunSpeed;
        // High enough to gain 16.7 units/s in one step, so the run speed of 6 is reached at once
        // and doesn't blur the measurements.
        values.walkAcceleration = 1000.0f;
        values.detachGrabAngle = 45.0f;
        values.detachTime = 100.0f;
        values.gravity = glm::vec2(0.0f, -20.0f);
        body->SetDefaultParams(std::make_shared<StickyMovementParams>(values));
    }

    glm::vec2 PlatformPosition() const { return glm::vec2(platform->transform().position()); }

    LevelObjectTestWorld world;
    MovingPlatform* platform = nullptr;
    StickyMovementController* body = nullptr;
};

class PlatformRideTest : public PlatformRide,
                         public ::testing::WithParamInterface<std::tuple<RideCase, bool, Riding>> {};

TEST_P(PlatformRideTest, ARiderRunsOnThePlatformAtItsFastestWithoutSlippingOrLagging) {
    const auto& [c, bodyFirst, riding] = GetParam();
    Build(c, bodyFirst, riding);
    world.Step();
    ASSERT_TRUE(platform->Moving()) << "the rider on the contact strip started it";
    ASSERT_EQ(body->State(), MoveState::OnGround);
    if (riding == Riding::Registered) {
        // Only this mode registers the body. In the other the platform must already have found it
        // through its collider, which the assertion below confirms.
        platform->StartContact(*body);
    } else {
        ASSERT_EQ(platform->StickyMovementControllers(), std::vector<StickyMovementController*>{body});
    }
    if (c.run > 0.0f) {
        body->StartMovingForward();
    } else if (c.run < 0.0f) {
        body->StartMovingBackward();
    }
    // One step for the run to begin, left out of the measurement.
    world.Step();
    bool turnedBack = false;
    for (int i = 0; i < 40; ++i) {  // past the far end and back: 0.4 s of a route of 3
        glm::vec2 bodyBefore = body->Position();
        glm::vec2 platformBefore = PlatformPosition();
        world.Step();
        glm::vec2 moved = body->Position() - bodyBefore;
        glm::vec2 carried = PlatformPosition() - platformBefore;
        // Kept once true, because out and back on a route of 3 takes about 36 steps and the
        // platform may be heading for its target again when the loop ends.
        turnedBack = turnedBack || !platform->MovingToTarget();
        // Running with a platform that moves right, the body gains 0.167 + 0.1 = 0.267 units per
        // step; running against it, 0.167 - 0.1 = 0.067. Slipping or lagging by a step would show
        // most clearly at the turn.
        ASSERT_NEAR(moved.x, carried.x + c.run * kRunSpeed / 60.0f, 1e-4f) << "step " << i;
        ASSERT_NEAR(moved.y, carried.y, 1e-4f) << "step " << i;
        ASSERT_NEAR(body->Position().y - PlatformPosition().y, 0.75f, 1e-4f) << "held on the top; step " << i;
        ASSERT_EQ(body->State(), MoveState::OnGround) << "step " << i;
    }
    EXPECT_TRUE(turnedBack);

    // Jumping off lets go of the platform (the player's platform state ends the contact as it leaves): then
    // only the jump moves the body.
    body->JumpInDirection(glm::vec3(0.0f, 1.0f, 0.0f), 8.0f);
    // A touching body has no registration to end; the jump alone has to free it.
    if (riding == Riding::Registered) {
        platform->EndContact(*body);
    }
    // The step in which the jump begins isn't measured; the next one is, when the body should be
    // moving by its own velocity alone.
    world.Step();
    glm::vec2 before = body->Position();
    world.Step();
    glm::vec2 moved = body->Position() - before;
    glm::vec2 velocity = body->FallingSpeed();  // as gravity left it in that step's tick, before the move
    EXPECT_NEAR(moved.x, velocity.x / 60.0f, 1e-5f);
    EXPECT_NEAR(moved.y, velocity.y / 60.0f, 1e-5f);
}

// Five routes, two tick orders and two ways of riding make twenty tests.
INSTANTIATE_TEST_SUITE_P(Routes, PlatformRideTest,
                         ::testing::Combine(::testing::Values(RideCase{"RunningWithIt", {3.0f, 0.0f}, 1.0f},
                                                              RideCase{"RunningAgainstIt", {3.0f, 0.0f}, -1.0f},
                                                              RideCase{"StandingOnALift", {0.0f, 3.0f}, 0.0f},
                                                              RideCase{"RunningOnALift", {0.0f, 3.0f}, 1.0f},
                                                              RideCase{"RunningOnADiagonal", {2.0f, -2.0f}, -1.0f}),
                                            ::testing::Bool(), ::testing::Values(Riding::Registered, Riding::Touching)),
                         [](const auto& info) {
                             // Joins the three parameters into one name, such as
                             // RunningWithItBodyFirstRegistered. Test names within a suite have to
                             // be unique, and the three parts together ensure that.
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "BodyFirst" : "PlatformFirst") +
                                    (std::get<2>(info.param) == Riding::Registered ? "Registered" : "Touching");
                         });

// The player's platform state switches its controller off and registers the player as a rider: the controller
// still holds and touches the platform, but is carried once.
TEST_F(PlatformRide, ASwitchedOffControllerRegisteredAsARiderIsCarriedOnce) {
    // Built as touching, then registered as well further down, so both ways of being carried apply
    // to the same body.
    Build(RideCase{"lift", {0.0f, 3.0f}, 0.0f}, true, Riding::Touching);
    world.Step();
    ASSERT_TRUE(platform->Moving());
    ASSERT_EQ(platform->StickyMovementControllers(), std::vector<StickyMovementController*>{body});
    // Switched off but still listed as touching, so the platform has to leave it out of that group
    // and move it through its registration.
    body->SetEnabled(false);
    platform->StartContact(*body);
    for (int i = 0; i < 10; ++i) {
        glm::vec2 bodyBefore = body->Position();
        glm::vec2 platformBefore = PlatformPosition();
        world.Step();
        // Takes the platform's displacement from the body's, which should leave nothing. A body
        // carried twice would be off by another 10/60 = 0.167 units per step.
        ASSERT_NEAR(glm::length(body->Position() - bodyBefore - (PlatformPosition() - platformBefore)), 0.0f, 1e-5f)
            << "step " << i;
    }
}

TEST(MovingPlatform, InitialisingWithoutItsPartsFailsWithItsName) {
    LevelObjectTestWorld world;
    auto& platform = world.Object("lonely", {0.0f, 0.0f}).AddComponent<MovingPlatform>();
    // Initialising must throw a GameError: without an exception FAIL ends the test, and one of an
    // unrelated type isn't caught here and fails it too.
    try {
        platform.OnInitialize();
        FAIL() << "expected an error";
    } catch (const engine::GameError& error) {
        // The message has to name the object, so that whoever built the level can find the
        // platform with its parts unset.
        EXPECT_NE(std::string(error.what()).find("lonely"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace clamber::test
