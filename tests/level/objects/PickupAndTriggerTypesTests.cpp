#include <string>

#include <gtest/gtest.h>

#include "LevelObjectTestWorld.h"
#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/data/SceneLoader.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "level/objects/CheckPoint.h"
#include "level/objects/CollectibleCoin.h"
#include "level/objects/DamageTrigger.h"
#include "level/objects/LevelObjectTypes.h"
#include "level/objects/PickupEffect.h"
#include "level/objects/Portal.h"
#include "level/objects/PortalReceiver.h"
#include "level/objects/TutorialCollider.h"

namespace clamber::test {
namespace {

// The collectibles and triggers load from a scene file with their designer fields, references included.
TEST(PickupAndTriggerTypes, ASceneWithEachOfThemLoadsAndRuns) {
    LevelObjectTestWorld world;
    engine::RegisterPhysicsTypes();
    engine::RegisterRenderTypes();
    engine::RegisterAnimTypes();
    engine::RegisterAudioTypes();
    RegisterLevelObjectTypes();
    engine::Scene& scene = engine::LoadSceneFile(
        world.engine.scenes(), std::string(CLAMBER_SOURCE_DIR) + "/tests/level/objects/pickups_and_triggers_scene.json",
        "level");
    scene.Run();

    auto* coin = scene.FindObjectOfType<CollectibleCoin>();
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->Amount(), 2);
    auto* pickup = scene.FindObjectOfType<PickupEffect>();
    ASSERT_NE(pickup, nullptr);
    EXPECT_EQ(pickup->EffectType(), ECharacterEffectType::Magnet);
    EXPECT_EQ(pickup->Duration(), 7.0f);
    auto* checkPoint = scene.FindObjectOfType<CheckPoint>();
    ASSERT_NE(checkPoint, nullptr);
    EXPECT_EQ(checkPoint->StartTime(), 20);
    EXPECT_NE(checkPoint->SpawnPoint(), nullptr);
    auto* portal = scene.FindObjectOfType<Portal>();
    ASSERT_NE(portal, nullptr);
    EXPECT_EQ(portal->TargetLevelSegment(), 2);
    EXPECT_EQ(portal->TargetPortalId(), 5);
    auto* receiver = scene.FindObjectOfType<PortalReceiver>();
    ASSERT_NE(receiver, nullptr);
    EXPECT_EQ(receiver->PortalId(), 5);
    EXPECT_NE(receiver->SpawnPosition(), nullptr);
    auto* tutorial = scene.FindObjectOfType<TutorialCollider>();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->TutorialId(), "jump");

    coin->OnInitialize();
    coin->Collect();
    pickup->Collect();
    world.Seconds(2.0f);
}

}  // namespace
}  // namespace clamber::test
