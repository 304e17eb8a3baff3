/*
 * Loads one JSON scene holding the collectibles and triggers, first checks the fields the loader
 * filled in, then collects a coin and a pickup and lets the world run. The checks after that
 * depend on elapsed time: they look at 0.4 s and again at 1.5 s, so a change to the scene's
 * timings or to either wait shifts what they should see. A log capture spans loading and playing,
 * and the test ends by going through its lines for unexpected warnings.
 */
#include <string>

#include <gtest/gtest.h>

#include "LevelObjectTestWorld.h"
#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Log.h"
#include "engine/data/SceneLoader.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/ParticleSystem.h"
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

// A missing path is recorded as a test failure, but the caller still gets a usable object, freshly
// created in the scene, so the remaining expectations run instead of dereferencing null.
engine::GameObject& Find(engine::Scene& scene, std::string_view idPath) {
    engine::GameObject* object = scene.FindByIdPath(idPath);
    if (object == nullptr) {
        ADD_FAILURE() << "no " << idPath;
        return scene.CreateObject("missing");
    }
    return *object;
}

// The collectibles and triggers load from a scene file with their designer fields, references included, and
// their presentations, wired by those references, play out: a collected coin pops and its drop jumps, the
// blinking spikes follow their phases, the indicators and the hint start as they should.
TEST(PickupAndTriggerTypes, ASceneWithEachOfThemLoadsAndPlaysItsCollectAndPhases) {
    LevelObjectTestWorld world;
    // The component types are registered before the scene is loaded, because the loader builds
    // components from the type names in the file.
    engine::RegisterPhysicsTypes();
    engine::RegisterRenderTypes();
    engine::RegisterAnimTypes();
    engine::RegisterAudioTypes();
    RegisterLevelObjectTypes();
    // Opened before the load, so that complaints from reading the scene are judged at the end
    // together with those from playing it.
    engine::LogCapture log;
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

    EXPECT_TRUE(Find(scene, "checkpoint/red").activeSelf()) << "an unused checkpoint shows red";
    EXPECT_FALSE(Find(scene, "checkpoint/green").activeSelf());
    EXPECT_EQ(Find(scene, "tutorial/hint").transform().localScale(), glm::vec3(0.0f)) << "the hint starts hidden";

    coin->OnInitialize();
    coin->Collect();
    pickup->Collect();
    EXPECT_TRUE(pickup->IsCollected());
    EXPECT_FALSE(coin->gameObject().GetComponent<engine::Collider2D>()->enabled()) << "a collected coin stops sensing";
    EXPECT_TRUE(coin->gameObject().GetComponent<engine::ParticleSystem>()->isEmitting()) << "the collect burst";

    // At 0.4 s the spikes are still in their 0.5 s on phase and the coin's animations are halfway
    // through, which is why positions and scales are compared with a tolerance or a bound.
    world.Seconds(0.4f);
    engine::Transform& drop = Find(scene, "coin/drop").transform();
    // The drop rests at y = 1, as the later check shows, so the top of a 3-unit jump is 1 + 3 = 4.
    EXPECT_NEAR(drop.localPosition().y, 4.0f, 0.05f) << "the drop is at the top of its 3-unit jump";
    EXPECT_NEAR(drop.localScale().x, 1.0f, 0.05f) << "grown to full size on the way up";
    engine::GameObject& model = Find(scene, "coin/model");
    EXPECT_TRUE(model.activeSelf());
    EXPECT_LT(model.transform().localScale().x, 1.0f) << "the model popped up to 1.5 and is shrinking away";
    EXPECT_TRUE(Find(scene, "blinker/spikes").activeSelf()) << "within the spikes' first 0.5 s";

    // Brings the total to 0.4 + 1.1 = 1.5 s. The spikes went off at 0.5 s and stay off until 0.5 +
    // 1.5 = 2.0 s, and the coin's animations have ended, so their final values can be compared
    // exactly.
    world.Seconds(1.1f);
    EXPECT_EQ(drop.localPosition(), glm::vec3(0.0f, 1.0f, 0.0f)) << "the drop is back where it started";
    EXPECT_EQ(drop.localScale(), glm::vec3(0.0f));
    EXPECT_FALSE(model.activeSelf()) << "the popped model is gone";
    EXPECT_EQ(model.transform().localScale(), glm::vec3(0.0f));
    EXPECT_FALSE(Find(scene, "blinker/spikes").activeSelf()) << "within the spikes' 1.5 s off";

    // The fixture's animators have no states, so each play asked of them is noted; nothing else may warn.
    for (const engine::LogLine& line : log.lines()) {
        // Both the prefix and the phrase must match, so any other warning from an animator still
        // fails the test, as does a line of any level other than Info.
        const bool stateless = line.level == engine::LogLevel::Warning && line.text.starts_with("Animator on ") &&
                               line.text.find(": no state named ") != std::string::npos;
        EXPECT_TRUE(line.level == engine::LogLevel::Info || stateless) << line.text;
    }
}

}  // namespace
}  // namespace clamber::test
