/*
 * Checks the level templates and the scenes that place them by loading the real assets and running
 * them. The fixture sets up an engine with the systems a level needs and a content system over the
 * game's catalogue; its tests then instantiate templates or load a scene, take the level objects
 * through their lifecycle and step frames. The gallery test uses no fixture: it starts the whole
 * application from a command line and judges it by its exit code and log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/composition/Application.h"
#include "app/composition/CommandLine.h"
#include "common/ALevelObject.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/anim/TweenSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/SceneTemplate.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "level/objects/MovingPlatform.h"
#include "level/objects/MovingPlatformContact.h"
#include "level/objects/Portal.h"
#include "level/objects/PortalReceiver.h"
#include "level/objects/TutorialCollider.h"

namespace clamber {
namespace {

// The game's content and the systems a level runs with, headless and silent.
class LevelTemplatesTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the catalogue is already read here. The
    // game's types and the layers are registered before a test loads its first template or scene.
    LevelTemplatesTest() {
        RegisterGameTypes();
        engine::LoadLayersFile(std::string(CLAMBER_SOURCE_DIR) + "/assets/layers.json");
        _engine.AddSystem(std::make_unique<engine::PhysicsWorld>());
        _engine.AddSystem(std::make_unique<engine::AudioSystem>(false));
        _engine.AddSystem(std::make_unique<engine::AnimatorSystem>());
        _engine.AddSystem(std::make_unique<engine::TweenSystem>());
    }

    // Runs a level's lifecycle on every level object under `root`, as the level controller does, then frames.
    void PlayLevelObjects(engine::GameObject& root, int frames) {
        // The argument true takes in the components on inactive objects too, so parts that start
        // switched off go through the lifecycle as well.
        std::vector<ALevelObject*> objects = root.GetComponentsInChildren<ALevelObject>(true);
        for (ALevelObject* object : objects) {
            object->OnInitialize();
        }
        // A second loop, so that every object is initialized before the first one saves its state
        // or starts. An object that refers to another under the same root then never meets it
        // uninitialized.
        for (ALevelObject* object : objects) {
            object->SaveInitialState();
            object->OnRestart();
            object->OnGameStart();
        }
        _engine.RunFrames(frames, 1.0f / 60.0f);
    }

    // Declared before the content system, so the engine is built first and destroyed last.
    engine::Engine _engine;
    engine::ContentSystem _content{
        engine::Catalogue::LoadFile(std::string(CLAMBER_SOURCE_DIR) + "/assets/catalogue.json")};
};

TEST_F(LevelTemplatesTest, EveryLevelTemplateLoadsAndRunsThroughALevelsLifecycle) {
    const std::string prefix = "templates/level/";
    std::vector<std::string> addresses;
    for (const engine::ResourceLocation& entry : _content.catalogue().entries()) {
        if (entry.address.starts_with(prefix)) {
            // A wrong kind is reported but the address is still collected, so the loading loop
            // below tries it as well.
            EXPECT_EQ(entry.kind, "template") << entry.address << ": only templates live under " << prefix;
            addresses.push_back(entry.address);
        }
    }
    // Without this check a renamed folder or an empty catalogue would let the test pass with
    // nothing loaded.
    ASSERT_FALSE(addresses.empty()) << "no " << prefix << " entries in the catalogue";

    // One running scene serves all the templates in turn; each copy is destroyed before the next
    // is made.
    engine::Scene& scene = _engine.scenes().CreateScene("level");
    scene.Run();
    for (const std::string& address : addresses) {
        SCOPED_TRACE(address);
        try {
            auto original = _content.Load<engine::SceneTemplate>(address);
            engine::GameObject& copy = engine::Instantiate(*original);
            // Ninety frames at 1/60 second give each copy one and a half seconds of play after its
            // start.
            PlayLevelObjects(copy, 90);
            engine::Destroy(copy);
            // One more frame after Destroy() lets the removal be carried out before the next
            // template arrives.
            _engine.RunFrames(1, 1.0f / 60.0f);
        } catch (const std::exception& error) {
            // An exception becomes a failure with the template's address, and the loop goes on, so
            // one run reports every template that throws.
            ADD_FAILURE() << address << ": " << error.what();
        }
    }
}

// The recipes the level docs give for the parts a placement can't set: the placement adds the behaviour with
// its own values, referring into the copy; a custom route wraps the look-only platform model.
TEST_F(LevelTemplatesTest, PlacementsAddThePerCopyBehaviourTheirTemplatesLeaveOut) {
    const std::string file = std::string(CLAMBER_SOURCE_DIR) + "/tests/fixtures/level_art/placements.json";
    // The content system is handed over because the placements in the file name templates that
    // have to be loaded from the catalogue.
    engine::Scene& scene = engine::LoadSceneFile(_engine.scenes(), file, "placements.json", &_content);
    scene.Run();

    auto* portal = scene.FindByIdPath("portal1")->GetComponent<Portal>();
    ASSERT_NE(portal, nullptr);
    EXPECT_EQ(portal->TargetLevelSegment(), 2);
    // The portal's target id, 7, is the id the receiver at "exit7" must report below; with segment
    // 2 it shows that the placement's own values arrived.
    EXPECT_EQ(portal->TargetPortalId(), 7);
    EXPECT_NE(scene.FindByIdPath("portal1")->GetComponent<engine::Collider2D>(), nullptr)
        << "the Portal stands on the object with the trigger the player enters";

    auto* receiver = scene.FindByIdPath("exit7")->GetComponent<PortalReceiver>();
    ASSERT_NE(receiver, nullptr);
    EXPECT_EQ(receiver->PortalId(), 7);
    // Compares addresses, not positions: the reference must point at the spawn object inside this
    // very copy.
    EXPECT_EQ(receiver->SpawnPosition(), &scene.FindByIdPath("exit7/spawn")->transform());

    EXPECT_EQ(scene.FindByIdPath("hint1")->GetComponent<TutorialCollider>()->TutorialId(), "jump");

    engine::GameObject& lift = *scene.FindByIdPath("lift");
    auto* platform = lift.GetComponent<MovingPlatform>();
    ASSERT_NE(platform, nullptr);
    ASSERT_NE(scene.FindByIdPath("lift/model"), nullptr) << "the look-only model placed inside the platform";
    PlayLevelObjects(lift, 60);
    // The platform has been started and given 60 frames, one second, with no player on it, so its
    // height must still be the 2.0 it was placed at.
    EXPECT_NEAR(lift.transform().position().y, 2.0f, 1e-4f) << "it waits for the player where it stands";
}

// Both galleries run a scripted start without a warning: every template they place loads, and what the player
// meets on the way plays.
TEST(ObjectGalleriesTest, RunAScriptedStartWithoutWarnings) {
    for (const char* scene : {"scenes/dev/object_gallery", "scenes/dev/object_gallery_snow"}) {
        CommandLine line;
        line.headless = true;
        line.frames = 300;
        line.scene = scene;
        line.input = std::string(CLAMBER_SOURCE_DIR) + "/tests/fixtures/level_art/gallery_run.txt";
        // Created before the application runs, so warnings from loading count too, and anew for
        // each scene, so one gallery's lines can't fail the other.
        engine::LogCapture log;
        std::ostringstream errors;
        EXPECT_EQ(RunApplication(line, errors), 0) << scene << ": " << errors.str();
        // Guards against an empty success: a run in which the scripted input never got the player
        // moving could also be free of warnings.
        EXPECT_GT(log.Count("Go to state PlayerStateWalking"), 0u) << scene << ": the player ran";
        for (const engine::LogLine& entry : log.lines()) {
            EXPECT_TRUE(entry.level != engine::LogLevel::Error && entry.level != engine::LogLevel::Warning)
                << scene << ": " << entry.text;
        }
    }
}

}  // namespace
}  // namespace clamber
