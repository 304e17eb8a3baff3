/*
 * Runs the magnet in a real engine with physics, on a small scene loaded from a fixture file. The
 * constructor registers the component types, loads and runs the scene and steps once, so tests
 * start with living objects. A test then switches the magnet, moves the player onto the coin and
 * reads from the test collectible how often it was pulled and to where. Objects are looked up by
 * id each time, since some tests destroy them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "common/ICollectible.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "player/CharacterEffectGraphics.h"
#include "player/CharacterEffectTypes.h"
#include "player/Magnet.h"

namespace clamber {
namespace {

// Records where the magnet sent it.
class TestCollectible : public engine::Component, public ICollectible {
public:
    bool IsCollected() const override { return _collected; }
    void Collect() override { _collected = true; }
    // Leaves _collected untouched, so the coin still counts as not collected and a repeated pull
    // would raise pulls above 1.
    void CollectToPosition(engine::Transform& target) override {
        _target = &target;
        ++pulls;
    }
    engine::Transform* CollectedTo() const override { return _target; }

    int pulls = 0;

private:
    bool _collected = false;
    // Not owned, and may outlive its object, so it is compared as an address and not followed.
    engine::Transform* _target = nullptr;
};

class TestVisual : public engine::Component {};

// A player with a magnet (reach 1) and a bubble marker at the origin; a coin and a solid rock 5 units away.
class MagnetTest : public ::testing::Test {
protected:
    // The reference is bound in the initialiser list, which works because engine is declared
    // before physics.
    MagnetTest() : physics(engine.AddSystem(std::make_unique<engine::PhysicsWorld>())) {
        // The registrations must come before the scene is loaded, because the loader creates
        // components by their registered names.
        engine::RegisterPhysicsTypes();
        RegisterCharacterEffectTypes();
        auto& registry = engine::TypeRegistry::Current();
        registry.RegisterComponent<TestCollectible>("TestCollectible");
        registry.RegisterComponent<TestVisual>("TestVisual");
        scene = &engine::LoadSceneFile(engine.scenes(),
                                       std::string(CLAMBER_SOURCE_DIR) + "/tests/fixtures/effects/magnet_player.json",
                                       "magnet", nullptr);
        scene->Run();
        Step();
    }

    // Looks at root objects and their direct children; anything deeper counts as missing. It
    // throws instead of returning null, so callers can use the result directly.
    engine::GameObject& Find(const std::string& id) {
        for (engine::GameObject* object : scene->rootObjects()) {
            if (object->id() == id) {
                return *object;
            }
            for (engine::Transform* child : object->transform().children()) {
                if (child->gameObject().id() == id) {
                    return child->gameObject();
                }
            }
        }
        throw std::runtime_error("no object " + id);
    }

    // Dereferences without a check: the object must still exist and carry the component. The two
    // helpers below rely on the same.
    Magnet& magnet() { return *Find("player").GetComponent<Magnet>(); }
    TestCollectible& coin() { return *Find("coin").GetComponent<TestCollectible>(); }
    engine::Collider2D& reach() { return *Find("reach").GetComponent<engine::Collider2D>(); }

    // Moves the player onto the coin and runs the step that reports the overlap.
    void MoveOntoCoin() {
        Find("player").transform().SetPosition(glm::vec3(5, 0, 0));
        Step();
        Step();
    }

    void Step() { engine.RunFrames(1, 1.0f / 60.0f); }

    engine::Engine engine;
    engine::PhysicsWorld& physics;
    engine::Scene* scene = nullptr;
};

// Makes the same move as the next test, so the pull there is due to the activation and not to the
// overlap alone.
TEST_F(MagnetTest, StartsSwitchedOffAndPullsNothing) {
    EXPECT_FALSE(reach().enabled());
    MoveOntoCoin();
    EXPECT_EQ(coin().pulls, 0);
}

TEST_F(MagnetTest, ActivatedMagnetPullsCollectiblesToItselfAndIgnoresOtherColliders) {
    magnet().SetActivated(true);
    EXPECT_TRUE(reach().enabled());
    EXPECT_TRUE(Find("glow").activeSelf());

    MoveOntoCoin();  // the rock is inside the reach too: it carries no collectible and must be skipped

    // Exactly one pull, although two steps have run since the move.
    EXPECT_EQ(coin().pulls, 1);
    EXPECT_EQ(coin().CollectedTo(), &Find("player").transform()) << "pulled to the magnet's own transform";
}

// Switched on and off without a step in between, so the magnet must be fully off before physics
// runs again.
TEST_F(MagnetTest, DeactivatingHidesTheVisualAndStopsPulling) {
    magnet().SetActivated(true);
    magnet().SetActivated(false);
    EXPECT_FALSE(reach().enabled());
    EXPECT_FALSE(Find("glow").activeSelf());
    MoveOntoCoin();
    EXPECT_EQ(coin().pulls, 0);
}

TEST_F(MagnetTest, MagnetWhoseVisualIsGoneStopsPulling) {
    engine::Destroy(Find("glow"));
    // Lets the destruction take effect, so the magnet is then activated with its visual already
    // gone.
    Step();
    magnet().SetActivated(true);
    MoveOntoCoin();
    EXPECT_EQ(coin().pulls, 0);
}

// The player goes while the magnet is active, and its child objects go with it. The steps
// afterwards must run without touching them; the coin is a separate object and can still be read.
TEST_F(MagnetTest, DestroyingThePlayerWithItsVisualLeavesNothingDangling) {
    magnet().SetActivated(true);
    engine::Destroy(Find("player"));
    Step();
    Step();
    EXPECT_EQ(coin().pulls, 0);
}

TEST_F(MagnetTest, MarkerShowsAndHidesItsContainer) {
    auto& marker = *Find("player").GetComponent<CharacterEffectGraphics>();
    engine::GameObject& bubble = Find("bubble");
    // Hides first and then shows, so both changes are checked whatever state the bubble was loaded
    // in.
    marker.SetActivated(false);
    EXPECT_FALSE(bubble.activeSelf());
    marker.SetActivated(true);
    EXPECT_TRUE(bubble.activeSelf());
}

}  // namespace
}  // namespace clamber
