/*
 * Drives a real player in a loaded scene at a fixed step and checks its state, position, deaths
 * and the calls its graphics receive. The base fixture brings up the engine, loads the scene,
 * builds the container, injects the player and restarts it, so a test begins with the player
 * waiting for the start. Tests then place trigger boxes or a moving platform at run time and step
 * the engine, since what those objects do to the player shows up in later steps. The parameterised
 * fixture adds a platform and a one-step tap on top of this.
 */
#include <gtest/gtest.h>

#include "PlayerStateDoubles.h"
#include "app/composition/Application.h"
#include "engine/assembly/EngineAssembly.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/data/SceneInjection.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/UiTypes.h"
#include "level/camera/CameraTypes.h"
#include "level/camera/LevelCamera.h"
#include "level/objects/BouncingTrigger.h"
#include "level/objects/DamageTrigger.h"
#include "level/objects/LevelObjectTypes.h"
#include "level/objects/MovingPlatform.h"
#include "level/objects/MovingPlatformContact.h"
#include "level/services/LevelServicesInstaller.h"
#include "player/Player.h"
#include "player/PlayerControls.h"
#include "player/PlayerMovement.h"
#include "player/PlayerTypes.h"
#include "player/TouchPanel.h"
#include "player/movement/MovementParametersTrigger.h"
#include "player/movement/MovementTypes.h"
#include "player/movement/StickyMovementController.h"
#include "player/states/PlayerStateDead.h"
#include "player/states/PlayerStateJumping.h"
#include "player/states/PlayerStateOnMovingPlatform.h"
#include "player/states/PlayerStateWaitingForStart.h"
#include "player/states/PlayerStateWalking.h"

namespace clamber::test {
namespace {

std::string SourcePath(const std::string& path) {
    return std::string(CLAMBER_SOURCE_DIR) + "/" + path;
}

// The player's graphics as a scene component that records what it is told.
class RecordingGraphics : public engine::Component, public FakeGraphics {};

// A real player on a long floor with the level services, the touch panel and the level camera, injected by a
// container as the level's scope does.
class PlayerTest : public ::testing::Test {
protected:
    // Sixty steps make one second of game time, so the step counts in the tests can be read as
    // durations.
    static constexpr float kStep = 1.0f / 60.0f;

    PlayerTest() {
        engine::LoadLayersFile(SourcePath("assets/layers.json"));
        engine::EngineOptions options;
        options.catalogue = SourcePath("assets/catalogue.json");
        engine::AssembledEngine parts = AssembleGame(engine, options);
        // Must come before the scene is loaded: the scene's player/graphics object carries this
        // component, and the fixture fetches it from there below.
        engine::TypeRegistry::Current().RegisterComponent<RecordingGraphics>();
        scene = &engine::LoadSceneFile(engine.scenes(), SourcePath("tests/player/states/player_scene.json"), "player",
                                       parts.content);
        scene->Run();
        engine::ContainerBuilder builder;
        InstallLevelServices(builder);
        // The panel and the camera are components that already live in the scene, so the scene has
        // to be loaded before the container can be built. The player is then injected with these
        // same instances.
        builder.RegisterComponent<TouchPanel>(scene->FindObjectOfType<TouchPanel>());
        builder.RegisterComponent<LevelCamera>(scene->FindObjectOfType<LevelCamera>());
        container = builder.Build();
        engine::InjectGameObject(*container, *scene->FindByIdPath("player"));
        player = scene->FindByIdPath("player")->GetComponent<Player>();
        graphics = scene->FindByIdPath("player/graphics")->GetComponent<RecordingGraphics>();
        // Injection comes before initialisation. The state is saved before the restart because
        // that is what a restart goes back to: x 0 and y 0.5 here, as the restart test checks.
        player->OnInitialize();
        player->SaveInitialState();
        player->OnRestart();
        // Subscribed after the first restart, so the count covers what the test itself causes.
        deaths = player->OnDead().Subscribe([this](const engine::Unit&) { ++deathCount; });
    }

    // Also true for a state derived from TState, and false when there is no current state, because
    // a dynamic_cast of null gives null.
    template <class TState>
    bool In() const {
        return dynamic_cast<TState*>(player->CurrentState()) != nullptr;
    }
    void Step(int count = 1) { engine.RunFrames(count, kStep); }

    // A trigger box of `size` at `at`, on the Trigger layer.
    engine::GameObject& Zone(const std::string& name, glm::vec2 at, glm::vec2 size = {1, 1}) {
        engine::GameObject& zone = scene->CreateObject(name);
        zone.SetLayer(engine::Layers::NameToLayer("Trigger"));
        zone.transform().SetPosition(glm::vec3(at, 0));
        auto& box = zone.AddComponent<engine::BoxCollider2D>();
        box.SetSize(size);
        box.SetIsTrigger(true);
        return zone;
    }
    glm::vec2 PlayerPosition() const {
        glm::vec3 p = player->transform().position();
        return {p.x, p.y};
    }

    // Declared before the container and the subscription, so it is destroyed after them.
    engine::Engine engine;
    engine::Scene* scene = nullptr;
    std::shared_ptr<engine::Container> container;
    Player* player = nullptr;
    RecordingGraphics* graphics = nullptr;
    int deathCount = 0;
    // Declared last and so destroyed first, while the counter its callback writes to still exists.
    engine::Disposable deaths;
};

TEST_F(PlayerTest, WaitsFacingLeftThenRunsLeftFromTheStepAfterTheStart) {
    EXPECT_TRUE(In<PlayerStateWaitingForStart>());
    Step(10);
    EXPECT_NEAR(PlayerPosition().x, 0.0f, 1e-4f) << "no run before the start";
    player->OnGameStart();
    EXPECT_TRUE(In<PlayerStateWaitingForStart>()) << "the start takes effect in the next step";
    Step(60);
    EXPECT_TRUE(In<PlayerStateWalking>());
    // One second at the player's own forward speed of 5.5 covers up to about 5.5 units, so a bound
    // of 2 checks the direction without depending on the exact start.
    EXPECT_LT(PlayerPosition().x, -2.0f) << "a run starts to the left";
    EXPECT_TRUE(graphics->Saw("TurnLeft"));
}

TEST_F(PlayerTest, ARestartPutsThePlayerBackAtItsStartFacingLeft) {
    player->OnGameStart();
    Step(30);
    player->OnRestart();
    EXPECT_TRUE(In<PlayerStateWaitingForStart>());
    EXPECT_NEAR(PlayerPosition().x, 0.0f, 1e-4f);
    EXPECT_NEAR(PlayerPosition().y, 0.5f, 1e-4f);
    EXPECT_FALSE(player->Movement().MovingRight());
}

TEST_F(PlayerTest, ADamageTriggerKillsOnceThoughItAlsoDamagesThePlayerItself) {
    engine::GameObject& hazard = Zone("spikes", PlayerPosition());
    hazard.AddComponent<DamageTrigger>();
    // The box lies on the player from the outset, so the hit comes within these steps. The steps
    // that follow the hit must not add a second death.
    Step(3);
    EXPECT_EQ(deathCount, 1);
    EXPECT_TRUE(In<PlayerStateDead>());
    EXPECT_TRUE(player->IsDead());
    player->Damage(1);
    EXPECT_EQ(deathCount, 1) << "a second fatal hit in the same run is ignored";
}

TEST_F(PlayerTest, ALongShieldBreaksIntoTwoSecondsThatAbsorbHitsUntilTheyRunOut) {
    // The first hit cuts this long time down to two seconds instead of taking the whole shield
    // away.
    player->CharacterEffects().AddEffectTime(ECharacterEffectType::Shield, 9999);
    player->Damage(1);
    float left = 0;
    ASSERT_TRUE(player->CharacterEffects().ActiveEffects().TryGetValue(ECharacterEffectType::Shield, left));
    EXPECT_FLOAT_EQ(left, 2.0f);
    Step(60);
    player->Damage(1);
    EXPECT_EQ(deathCount, 0) << "absorbed within the two seconds";
    // 60 + 61 steps are 121/60, about 2.02 seconds, just past the two. The hit after the first
    // second must not have renewed the time, or this last one would be absorbed too.
    Step(61);
    player->Damage(1);
    EXPECT_EQ(deathCount, 1) << "the shield ran out";
}

TEST_F(PlayerTest, TheModifierZoneEnteredFirstStaysInForceUntilItIsLeft) {
    // Sets the forward speed alone and leaves the other values at their defaults, so the speed
    // tells which set is in force.
    auto params = [](float speed) {
        StickyMovementParams::Values values;
        values.forwardSpeed = speed;
        return std::make_shared<StickyMovementParams>(values);
    };
    auto* controller = scene->FindByIdPath("player")->GetComponent<StickyMovementController>();
    engine::GameObject& first = Zone("first", PlayerPosition());
    first.AddComponent<MovementParametersTrigger>().SetParams(params(1));
    Step(2);
    // The run has not started, so the player stays put and is now inside both boxes. The first box
    // had two steps to take effect before this one appears, which fixes the order of entry.
    engine::GameObject& second = Zone("second", PlayerPosition());
    second.AddComponent<MovementParametersTrigger>().SetParams(params(2));
    Step(2);
    EXPECT_FLOAT_EQ(controller->CurrentParams().ForwardSpeed(), 1.0f);
    // Moving the box far off makes the player leave it without moving the player. The second zone
    // must then take over, although the player entered it while the first was in force.
    first.transform().SetPosition(glm::vec3(30, 30, 0));
    Step(2);
    EXPECT_FLOAT_EQ(controller->CurrentParams().ForwardSpeed(), 2.0f);
    second.transform().SetPosition(glm::vec3(30, 30, 0));
    Step(2);
    EXPECT_FLOAT_EQ(controller->CurrentParams().ForwardSpeed(), 5.5f) << "back to the player's own set";
}

TEST_F(PlayerTest, ABouncePadHitWhileJumpingEntersTheJumpAgain) {
    player->OnGameStart();
    Step(2);
    // Starts capturing before the forced jump below, so the expected count of two is that entry
    // plus the one caused by the pad.
    engine::LogCapture log;
    // The pad spans 1 to 2 units above the player and 1.5 to either side. Twelve steps at speed
    // 5.5 are about 1.1 units of travel, so the rising player is still under it.
    engine::GameObject& pad = Zone("pad", PlayerPosition() + glm::vec2(0, 1.5f), {3, 1});
    auto& bounce = pad.AddComponent<BouncingTrigger>();
    bounce.SetCustomDirection({0, 1});
    bounce.SetCustomJumpSpeed(10);
    player->StateMachine().GoToState<PlayerStateJumping>();
    Step(12);
    EXPECT_EQ(log.Count("Go to state PlayerStateJumping"), 2u);
    EXPECT_TRUE(graphics->Saw("PlaySpring"));
}

struct PlatformCase {
    const char* name;
    glm::vec2 platform;  // its centre; it is 2.4 by 0.4, the contact strip on top, as levels place it
    int jumpAt;          // the step of the run at which a tap jumps onto it, or -1 to run onto it
    // Whether the controller is off the ground in the step in which the platform takes the player.
    bool caughtInTheAir;
};

class PlatformJumpTest : public PlayerTest, public ::testing::WithParamInterface<PlatformCase> {
protected:
    // Builds a kinematic platform centred on `at`, with its top 0.2 above that. The contact strip
    // covers 0.3 to 0.8 above the centre, so it begins 0.1 over the top and can catch a player
    // that has not landed yet. It is also 0.1 narrower at either end.
    void AddPlatform(glm::vec2 at) {
        engine::GameObject& object = scene->CreateObject("platform");
        platformObject = &object;
        object.SetLayer(engine::Layers::NameToLayer("Ground"));
        object.transform().SetPosition(glm::vec3(at, 0));
        auto& body = object.AddComponent<engine::Rigidbody2D>();
        body.SetBodyType(engine::RigidbodyType2D::Kinematic);
        auto& solid = object.AddComponent<engine::BoxCollider2D>();
        solid.SetSize({2.4f, 0.4f});
        engine::GameObject& contact = Zone("contact", at + glm::vec2(0, 0.55f), {2.2f, 0.5f});
        // The strip becomes a child of the platform so that it travels along. The end marker below
        // stays unparented, because a target that moved with the platform could not be reached.
        contact.transform().SetParent(&object.transform());
        engine::GameObject& end = scene->CreateObject("end");
        end.transform().SetPosition(glm::vec3(at + glm::vec2(0, 5), 0));
        auto& platform = object.AddComponent<MovingPlatform>();
        platform.SetParts(&body, &solid, contact.GetComponent<engine::BoxCollider2D>(), &end.transform(), 2.0f);
        contact.AddComponent<MovingPlatformContact>().SetParts(&contact.transform(), &platform);
        // The parts are set first, then the platform goes through the same initialise, save and
        // restart sequence as the player.
        platform.OnInitialize();
        platform.SaveInitialState();
        platform.OnRestart();
    }
    // Holds the touch for exactly one step. The release is left for the next step to see, so
    // checks right after a tap see the player one step into the press.
    void Tap() {
        player->Controls().TouchDown();
        Step();
        player->Controls().TouchUp();
    }
    engine::GameObject* platformObject = nullptr;
};

// The platform takes the runner as soon as it comes within reach of the top, so one that drops onto it is caught
// still falling, its movement switched off in the air: it is set down on the top. A jump off the platform is a
// jump off its top either way: the way the runner faces, not turned round as a jump in the air is.
TEST_P(PlatformJumpTest, AJumpOffAMovingPlatformGoesTheWayTheRunnerFaces) {
    AddPlatform(GetParam().platform);
    auto* controller = scene->FindByIdPath("player")->GetComponent<StickyMovementController>();
    player->OnGameStart();
    bool caughtInTheAir = false;
    // Stops at the first step on the platform, so the flag keeps the controller's state from the
    // moment of the catch. The limit of 300 steps, five seconds, ends the loop if the platform is
    // missed.
    for (int step = 0; step < 300 && !In<PlayerStateOnMovingPlatform>(); ++step) {
        // This iteration runs two steps, the tap's own and the one below. With -1 the condition is
        // never met and the player just runs.
        if (step == GetParam().jumpAt) {
            Tap();
        }
        Step();
        caughtInTheAir = controller->State() != MoveState::OnGround;
    }
    ASSERT_TRUE(In<PlayerStateOnMovingPlatform>()) << "the platform took the runner";
    ASSERT_EQ(caughtInTheAir, GetParam().caughtInTheAir) << "the case shows what it says";
    ASSERT_FALSE(player->Movement().MovingRight());
    // 0.2 is half the platform's height. Both positions are read on each call, so the result stays
    // right while the platform moves.
    auto heightOverTop = [&] { return controller->Position().y - (platformObject->transform().position().y + 0.2f); };
    EXPECT_NEAR(heightOverTop(), controller->GroundOffset(), 0.05f) << "standing on the top, not hovering above it";
    for (int i = 0; i < 30; ++i) {
        Step();
    }
    EXPECT_NEAR(heightOverTop(), controller->GroundOffset(), 0.05f) << "and riding there";
    // Forgets earlier calls, so the checks below concern this jump and not the one that may have
    // brought the player here.
    graphics->calls.clear();

    Tap();
    EXPECT_TRUE(In<PlayerStateJumping>());
    EXPECT_FALSE(player->Movement().MovingRight());
    EXPECT_FALSE(graphics->Saw("TurnRight"));
    EXPECT_LT(controller->FallingSpeed().x, 0.0f) << "off to the left, the way it faced";
    EXPECT_GT(controller->FallingSpeed().y, 0.0f);
    EXPECT_TRUE(graphics->Saw("PlayJumpEffect")) << "a puff at the feet, as from a floor";
}

// The platform to run onto has its top at -0.2 + 0.2 = 0, the other at 1.0 + 0.2 = 1.2. For the
// latter, 40 steps at 5.5 bring the player to about x -3.7, just short of the platform's right
// edge at -5.0 + 1.2 = -3.8. The names become part of the test names, so they must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(WaysOn, PlatformJumpTest,
                         ::testing::Values(PlatformCase{"RunOnto", {-5.2f, -0.2f}, -1, false},
                                           PlatformCase{"DroppedOntoFromAJump", {-5.0f, 1.0f}, 40, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace clamber::test
