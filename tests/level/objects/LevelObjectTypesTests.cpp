#include <string>

#include <gtest/gtest.h>

#include "LevelObjectTestWorld.h"
#include "engine/data/SceneLoader.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "level/objects/LevelObjectTypes.h"
#include "level/objects/MovingPlatform.h"
#include "level/objects/MovingPlatformContact.h"
#include "player/movement/MovementTypes.h"

namespace clamber::test {
namespace {

// Every registered type loads from a scene file with all its designer fields, references included.
TEST(LevelObjectTypes, ASceneWithEveryTypeLoadsAndRuns) {
    LevelObjectTestWorld world;
    engine::RegisterPhysicsTypes();
    engine::RegisterRenderTypes();
    RegisterMovementTypes();
    RegisterLevelObjectTypes();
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
    world.Seconds(1.0f);
}

}  // namespace
}  // namespace clamber::test
