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

namespace clamber::test {
namespace {

// A 2 x 0.5 platform at the origin with a trigger strip on its top, heading for (3, 0) at 2 units/s, taken
// through the level controller's first phases.
class MovingPlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject& object = world.Object("platform", {0.0f, 0.0f});
        auto& body = object.AddComponent<engine::Rigidbody2D>();
        body.SetBodyType(engine::RigidbodyType2D::Kinematic);
        auto& solid = object.AddComponent<engine::BoxCollider2D>();
        solid.SetSize({2.0f, 0.5f});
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
    while (platform->MovingToTarget() && steps < 200) {
        world.Step();
        ++steps;
    }
    EXPECT_NEAR(steps, 90, 1) << "3 units at 2 units/s is 1.5 s of 1/60 s steps";
    EXPECT_EQ(Position(), glm::vec2(3.0f, 0.0f)) << "it lands on the target exactly";

    world.Step();
    EXPECT_LT(Position().x, 3.0f) << "it turns back at once";
    world.Step(200);
    EXPECT_TRUE(platform->Moving()) << "it shuttles until a restart";
}

TEST_F(MovingPlatformTest, SomethingOtherThanThePlayerDoesNotStartIt) {
    engine::GameObject& box = world.Object("box", {0.0f, 0.6f});
    box.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    box.AddComponent<engine::CircleCollider2D>().SetRadius(0.4f);
    world.Step(5);
    EXPECT_FALSE(platform->Moving());
}

TEST_F(MovingPlatformTest, ARestartMidRouteReturnsToTheStartAndWaitsForANewTouch) {
    Touch();
    world.Step(30);
    ASSERT_GT(Position().x, 0.5f);

    platform->OnRestart();
    world.Step(10);
    EXPECT_EQ(Position(), glm::vec2(0.0f));
    EXPECT_FALSE(platform->Moving()) << "the player still standing there is no new touch";
    EXPECT_TRUE(platform->MovingToTarget());

    player->transform().SetPosition({0.0f, 5.0f, 0.0f});
    world.Step();
    player->transform().SetPosition({0.0f, 0.6f, 0.0f});
    world.Step();
    EXPECT_TRUE(platform->Moving()) << "touching it again starts it again";
}

TEST_F(MovingPlatformTest, ARiderMovesByExactlyThePlatformsDisplacementUntilItLeaves) {
    Touch();
    Rider rider({10.0f, 10.0f});
    Rider twice({-4.0f, 2.0f});
    platform->StartContact(rider);
    platform->StartContact(twice);
    platform->StartContact(twice);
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
    world.Step();
    ASSERT_EQ(platform->StickyMovementControllers().size(), 2u) << "both touch the solid collider";

    Touch();
    glm::vec2 platformBefore = Position();
    std::vector<glm::vec2> before;
    for (auto* controller : controllers) {
        before.push_back(controller->Position());
    }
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

TEST(MovingPlatform, InitialisingWithoutItsPartsFailsWithItsName) {
    LevelObjectTestWorld world;
    auto& platform = world.Object("lonely", {0.0f, 0.0f}).AddComponent<MovingPlatform>();
    try {
        platform.OnInitialize();
        FAIL() << "expected an error";
    } catch (const engine::GameError& error) {
        EXPECT_NE(std::string(error.what()).find("lonely"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace clamber::test
