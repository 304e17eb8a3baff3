#include <string>

#include <gtest/gtest.h>

#include "LevelObjectTestWorld.h"
#include "common/ALevelObject.h"
#include "common/IHint.h"
#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/Log.h"
#include "engine/data/SceneLoader.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "level/objects/Bullet.h"
#include "level/objects/FlyingEnemy.h"
#include "level/objects/Hive.h"
#include "level/objects/LevelObjectTypes.h"
#include "level/objects/ShootingEnemy.h"

namespace clamber::test {
namespace {

std::string SourcePath(const std::string& relative) {
    return std::string(CLAMBER_SOURCE_DIR) + "/" + relative;
}

// The enemies load from a scene file with their templates and play a short run as the level controller
// would drive it: the hive releases its swarm at the player, the shooter fires along its barrel, the walker
// paces and the bird shows the way.
TEST(EnemyTypes, ASceneOfEachEnemyLoadsAndPlaysARun) {
    LevelObjectTestWorld world;
    engine::RegisterPhysicsTypes();
    engine::RegisterRenderTypes();
    engine::RegisterAnimTypes();
    engine::RegisterAudioTypes();
    RegisterLevelObjectTypes();
    engine::ContentSystem content{engine::Catalogue::LoadFile(SourcePath("tests/fixtures/types/catalogue.json"))};
    engine::LogCapture log;
    engine::Scene& scene = engine::LoadSceneFile(
        world.engine.scenes(), SourcePath("tests/level/objects/enemies_scene.json"), "level", &content);
    scene.Run();
    for (ALevelObject* object : scene.FindObjectsOfType<ALevelObject>(true)) {
        object->OnInitialize();
        object->SaveInitialState();
        object->OnRestart();
        object->OnGameStart();
    }
    auto* hint = scene.FindObjectOfType<IHint>();
    ASSERT_NE(hint, nullptr);
    engine::GameObject& player = world.Player(glm::vec2(0.0f, -2.0f));
    hint->ShowHint(player.transform(), scene.FindByIdPath("finish")->transform());

    world.Seconds(1.5f);
    auto* hive = scene.FindObjectOfType<Hive>();
    ASSERT_NE(hive, nullptr);
    EXPECT_EQ(hive->ActiveCount(), 2u) << "two released a second apart";
    EXPECT_EQ(scene.FindObjectsOfType<FlyingEnemy>().size(), 2u);
    engine::GameObject* model = scene.FindByIdPath("bird/model");
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->activeSelf());
    EXPECT_NEAR(model->transform().position().y, -0.5f, 1e-3f) << "1.5 units up from the player, to the finish";
    EXPECT_NEAR(scene.FindByIdPath("walk/walker")->transform().position().x, 1.5f, 0.1f) << "on its way back";

    auto* shooter = scene.FindObjectOfType<ShootingEnemy>();
    ASSERT_NE(shooter, nullptr);
    EXPECT_EQ(shooter->BulletsInFlight(), 0u) << "nobody in its area yet";
    player.transform().SetPosition(glm::vec3(20.0f, 4.0f, 0.0f));
    world.Step(2);
    ASSERT_EQ(shooter->BulletsInFlight(), 1u);
    Bullet* bullet = scene.FindObjectOfType<Bullet>();
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->Direction(), glm::vec2(-1.0f, 0.0f)) << "along its barrel, not at the player";
    EXPECT_EQ(bullet->Speed(), 6.0f);

    // The fixture's animators have no states, so each play asked of them is noted; nothing else may warn.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Animator on shooter: no state named Shoot"));
    for (const engine::LogLine& line : log.lines()) {
        const bool stateless = line.level == engine::LogLevel::Warning && line.text.starts_with("Animator on ") &&
                               line.text.find(": no state named ") != std::string::npos;
        EXPECT_TRUE(line.level == engine::LogLevel::Info || stateless) << line.text;
    }
}

}  // namespace
}  // namespace clamber::test
