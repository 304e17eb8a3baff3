/*
 * Loads a scene file through the registered component types and checks that the platform and its
 * helpers act on the values stored there. The types are registered first, then the scene is loaded
 * and run, the platform is initialised by hand and a player is put on it. Positions and scales are
 * compared a quarter of a second after the landing and again at one second. Finally the captured
 * log must hold nothing but informational lines.
 */
#include <string>

#include <gtest/gtest.h>

#include "LevelObjectTestWorld.h"
#include "engine/core/Log.h"
#include "engine/data/SceneLoader.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTypes.h"
#include "level/objects/LevelObjectTypes.h"
#include "level/objects/MovingPlatform.h"
#include "level/objects/MovingPlatformContact.h"
#include "player/movement/MovementTypes.h"

namespace clamber::test {
namespace {

engine::Transform& At(engine::Scene& scene, std::string_view idPath) {
    engine::GameObject* object = scene.FindByIdPath(idPath);
    EXPECT_NE(object, nullptr) << idPath;
    return object->transform();
}

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// The platform and the motion helpers, loaded from a scene file with their designer fields, do with those
// fields what their own tests show in code: a player lands on the platform and every helper moves its part.
// Tolerances of a frame's motion where a tween's timing is involved.
TEST(LevelObjectTypes, ASceneOfThePlatformAndTheMotionHelpersMovesEachPartAsItsFieldsSay) {
    LevelObjectTestWorld world;
    engine::RegisterPhysicsTypes();
    engine::RegisterRenderTypes();
    RegisterMovementTypes();
    RegisterLevelObjectTypes();
    // Starts capturing before the load, so that complaints from reading the scene fail the test as
    // well as those from running it.
    engine::LogCapture log;
    engine::Scene& scene = engine::LoadSceneFile(
        world.engine.scenes(), std::string(CLAMBER_SOURCE_DIR) + "/tests/level/objects/level_objects_scene.json",
        "level");
    scene.Run();

    auto* platform = scene.FindObjectOfType<MovingPlatform>();
    ASSERT_NE(platform, nullptr);
    platform->OnInitialize();
    platform->SaveInitialState();
    EXPECT_EQ(platform->TargetPosition(), glm::vec2(3.0f, 0.0f));
    auto* contact = scene.FindObjectOfType<MovingPlatformContact>();
    ASSERT_NE(contact, nullptr);
    EXPECT_EQ(contact->Platform(), platform);
    // The player arrives already overlapping the platform, so the times below count from the next
    // step.
    world.Player({0.0f, 0.6f});

    // Fifteen steps. A quadratic ease-out at half its time has covered 1 - 0.5 * 0.5 = 0.75 of the
    // way, which gives 0.75 for the arrow and 1 + 0.1 * 0.75 = 1.075 for the pulse.
    world.Seconds(0.25f);
    ExpectNear(At(scene, "arrow/head").localPosition(), {0.0f, 0.75f, 0.0f}, 0.05f,
               "the arrow is half-way through its 0.5 s move, eased out");
    EXPECT_NEAR(At(scene, "pulser").localScale().x, 1.075f, 0.01f) << "half-way from 1 to 1.1";
    EXPECT_TRUE(scene.FindByIdPath("pulser")->GetComponent<engine::ParticleSystem>()->isEmitting())
        << "the landing burst";
    EXPECT_GT(At(scene, "platform/graphics").localScale().x, 1.05f) << "squashed by the landing";

    // Another 45 steps complete one second since the landing.
    world.Seconds(0.75f);
    const glm::vec3 at = At(scene, "platform").position();
    EXPECT_TRUE(platform->Moving());
    ExpectNear(at, {2.0f, 0.0f, 0.0f}, 0.05f, "a second at 2 units/s from the landing");
    EXPECT_NEAR(At(scene, "platform/graphics").localEulerAngles().z, 45.0f, 1.0f) << "45 degrees a second";
    EXPECT_EQ(At(scene, "platform/graphics").localScale(), glm::vec3(1.0f)) << "back from the squash";
    // Measured from where the platform is now, so the platform's own tolerance doesn't add to this
    // one. At 1 unit/s behind a platform doing 2, the follower would be a whole unit back by now
    // without its limit.
    ExpectNear(At(scene, "follower").position(), at + glm::vec3(-0.5f, 2.0f, 0.0f), 1e-4f,
               "the follower lags at its 0.5 limit, faster than its 1 unit/s");
    ExpectNear(At(scene, "follower/part").localPosition(), {0.2f, 0.0f, 0.0f}, 1e-4f,
               "shifted by the follower's speed, within its 0.2 limit");
    ExpectNear(At(scene, "cycler").position(), {2.25f, -0.5f, 0.0f}, 0.05f,
               "half-way through its 2 s cycle towards the target, eased out");

    // Prints the text of any line at another level, which tells what went wrong without a
    // debugger.
    for (const engine::LogLine& line : log.lines()) {
        EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
    }
}

}  // namespace
}  // namespace clamber::test
