/*
 * Runs the level camera in an engine with real physics and tweens, moves its target about and
 * compares the result with positions worked out by hand. The length of a frame is chosen per test
 * because it decides what share of the way the camera covers. The camera's place is a follow point
 * plus a look-ahead offset plus a shake, and the tests separate these by leaving out surfaces,
 * direction or death. Tables of cases share one camera, so each case starts with an instant follow
 * that resets it. The last two tests read the tuning and wiring from JSON files.
 */
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "common/IPlayer.h"
#include "common/ScriptableLayerMask.h"
#include "engine/anim/TweenSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetResolver.h"
#include "engine/data/SceneLoader.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reactive/Subject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "level/camera/CameraTypes.h"
#include "level/camera/LevelCamera.h"
#include "level/camera/SplineCameraZone.h"
#include "level/geometry/Spline2dController.h"
#include "player/CharacterEffects.h"

namespace clamber {
namespace {

// Stands in for the player: something followed that can die.
class DyingTarget : public engine::Component, public IPlayer {
public:
    engine::IObservable<engine::Unit>& OnDead() override { return _onDead; }
    engine::Transform& PlayerTransform() override { return transform(); }
    ICharacterEffects& CharacterEffects() override { return _effects; }
    // Ignored: tests place the target through the fixture's Put.
    void SetStartPosition(glm::vec2) override {}
    // Subscribers react within this call, so tests can look at the shake right after it without
    // running a frame.
    void Die() { _onDead.OnNext(); }

private:
    clamber::CharacterEffects _effects;
    engine::Subject<engine::Unit> _onDead;
};

// A headless engine with physics and tweens, a level camera with the default tuning (or `values`), bounds on
// the Ground layer, and a target at the origin.
class LevelCameraTest : public ::testing::Test {
protected:
    LevelCameraTest()
        : physics(engine.AddSystem(std::make_unique<engine::PhysicsWorld>())),
          tweens(engine.AddSystem(std::make_unique<engine::TweenSystem>())),
          scene(engine.scenes().CreateScene("test")) {
        // Layer names come from this file, so it is loaded before "Ground" is used for the mask or
        // a surface.
        engine::LoadLayersFile(std::string(CLAMBER_SOURCE_DIR) + "/assets/layers.json");
        engine::RegisterPhysicsTypes();
        RegisterCameraTypes();
        scene.Run();
        engine::GameObject& cameraObject = scene.CreateObject("camera");
        camera = &cameraObject.AddComponent<engine::Camera>();
        level = &cameraObject.AddComponent<LevelCamera>();
        // The camera to move is passed explicitly; it may sit on another object, as the scene file
        // test shows.
        level->SetCamera(camera);
        auto bounds = std::make_shared<ScriptableLayerMask>();
        bounds->SetLayerNames({"Ground"});
        level->SetBoundsLayerMask(bounds);
        target = &scene.CreateObject("target").AddComponent<DyingTarget>();
    }

    // Replaces the whole set of values: fields left out of the initializer go back to their
    // defaults, not to what an earlier call set.
    void Tune(const LevelCameraParams::Values& values) {
        level->SetParams(std::make_shared<LevelCameraParams>(values));
    }

    // Adds an open line of points to the layer that the camera's bounds mask looks for. The object
    // stays at the origin, so points are world positions. Callers that loop over cases destroy the
    // returned object themselves.
    engine::GameObject& Surface(std::vector<glm::vec2> points) {
        engine::GameObject& object = scene.CreateObject("surface");
        object.SetLayer(engine::Layers::NameToLayer("Ground"));
        object.AddComponent<engine::EdgeCollider2D>().SetPoints(std::move(points));
        return object;
    }

    void Put(glm::vec2 at) { target->transform().SetPosition({at, 0.0f}); }
    glm::vec3 CameraPosition() const { return camera->transform().position(); }
    // Runs exactly one frame of the given length, so shares of movement can be computed by hand.
    void Frame(float seconds) { engine.RunFrames(1, seconds); }

    // Must stay the first member: the references below are bound to parts of it, and members are
    // initialised in order of declaration.
    engine::Engine engine;
    engine::PhysicsWorld& physics;
    engine::TweenSystem& tweens;
    engine::Scene& scene;
    // Not owned: these three point to components that belong to objects of the scene.
    engine::Camera* camera = nullptr;
    LevelCamera* level = nullptr;
    DyingTarget* target = nullptr;
};

TEST_F(LevelCameraTest, WithoutATargetTheCameraStaysWhereItIs) {
    camera->transform().SetPosition({2, 3, -5});
    Frame(0.1f);
    // Depth stays at -5 too, so the tuned depth isn't applied until there is a target.
    EXPECT_EQ(CameraPosition(), glm::vec3(2, 3, -5));
}

TEST_F(LevelCameraTest, InstantFollowJumpsOntoTheTargetAndResetsTheLookAhead) {
    // Picks a side first, so the instant follow has something to reset.
    level->SetRightOffset();
    Put({4, 2});
    level->FollowTarget(&target->transform(), true);
    // Target (4, 2) plus the default vertical offset of 1, at the default depth of -11.
    EXPECT_EQ(CameraPosition(), glm::vec3(4, 3, -11));
    EXPECT_EQ(level->followPosition(), glm::vec3(4, 3, -11));
    EXPECT_EQ(level->sideOffset(), glm::vec2(0));
    EXPECT_EQ(level->directionalOffset(), glm::vec2(0));

    // Without instantFollow the camera glides from where it is.
    camera->transform().SetPosition({-6, 0, -11});
    // The follow point starts at the camera's own position. No frame has run, so neither has moved
    // yet.
    level->FollowTarget(&target->transform(), false);
    EXPECT_EQ(level->followPosition(), glm::vec3(-6, 0, -11));
    EXPECT_EQ(CameraPosition(), glm::vec3(-6, 0, -11));
}

TEST_F(LevelCameraTest, FollowMovesAShareOfTheWayCappedAtNinetyFivePercent) {
    struct Case {
        float frame;
        float share;
    };
    // The share is the default speed of 10 times the frame time: 10 * 0.05 = 0.5. For 0.1 s that
    // would be the whole way, so the cap of 0.95 applies.
    const Case cases[] = {{1.0f / 60.0f, 10.0f / 60.0f}, {0.05f, 0.5f}, {0.1f, 0.95f}};
    for (const Case& c : cases) {
        Put({0, 0});
        level->FollowTarget(&target->transform(), true);
        Put({10, -4});
        Frame(c.frame);
        // The vertical offset raises the goal from -4 to -3. For a share of 0.5 this gives x = 5
        // and y = 1 - 2 = -1.
        glm::vec3 expected(10.0f * c.share, 1.0f - 4.0f * c.share, -11.0f);  // from (0, 1) towards (10, -3)
        EXPECT_NEAR(level->followPosition().x, expected.x, 1e-4f) << "frame " << c.frame;
        EXPECT_NEAR(level->followPosition().y, expected.y, 1e-4f) << "frame " << c.frame;
        EXPECT_NEAR(CameraPosition().x, expected.x, 1e-4f) << "no look-ahead or framing without direction or floor";
        EXPECT_FLOAT_EQ(CameraPosition().z, -11.0f);
    }
}

TEST_F(LevelCameraTest, LookAheadStopsShortOfWallsButNotOfFloorsInTheWay) {
    struct Case {
        const char* name;
        bool right;
        std::vector<glm::vec2> surface;
        float goal;
    };
    // The open goal is 1 to the chosen side. A wall 0.5 away turns it into 0.5 - 1 = -0.5, which
    // backs the camera off to leave one unit to the wall. The slope rises 1.5 over 2, about 37
    // degrees, and crosses the target's height 1.83 ahead, yet leaves the goal at 1.
    const Case cases[] = {
        {"open to the right", true, {}, 1.0f},
        {"open to the left", false, {}, -1.0f},
        {"wall 0.5 to the right", true, {{0.5f, -5}, {0.5f, 5}}, -0.5f},
        {"wall 0.5 to the left", false, {{-0.5f, -5}, {-0.5f, 5}}, 0.5f},
        {"wall beyond reach", true, {{2.5f, -5}, {2.5f, 5}}, 1.0f},
        {"gentle slope ahead", true, {{0.5f, -1}, {2.5f, 0.5f}}, 1.0f},
    };
    for (const Case& c : cases) {
        engine::GameObject* surface = c.surface.empty() ? nullptr : &Surface(c.surface);
        // 100 * 0.1 is far above 1, so each frame moves exactly the capped share.
        Tune({.offsetSpeed = 100.0f});  // reaches the 70 % cap
        Put({0, 0});
        level->FollowTarget(&target->transform(), true);
        // The side is set after the instant follow, which would otherwise clear it.
        c.right ? level->SetRightOffset() : level->SetLeftOffset();
        Frame(0.1f);
        EXPECT_NEAR(level->directionalOffset().x, 0.7f * c.goal, 1e-4f) << c.name << ": 70 % of the way at most";
        Frame(0.1f);
        // The second frame covers 70 % of the remaining 30 %: 0.7 + 0.3 * 0.7 = 0.91.
        EXPECT_NEAR(level->directionalOffset().x, 0.91f * c.goal, 1e-4f) << c.name;
        if (surface != nullptr) {
            engine::Destroy(*surface);
            // Gives the destruction a frame to take effect, so this surface can't affect the next
            // case, without letting time pass.
            Frame(0.0f);
        }
    }
}

TEST_F(LevelCameraTest, LookAheadMovesAtOffsetSpeed) {
    Put({0, 0});
    level->FollowTarget(&target->transform(), true);
    level->SetRightOffset();
    Frame(0.1f);
    // The speed gives a share of the way, as for following: 2 * 0.1 = 0.2. With a goal of 1 the
    // share equals the distance.
    EXPECT_NEAR(level->directionalOffset().x, 0.2f, 1e-5f) << "2 per second for 0.1 s of a goal of 1";
    EXPECT_NEAR(CameraPosition().x, 0.2f, 1e-5f) << "the camera shows the look-ahead";
}

TEST_F(LevelCameraTest, FramingLeansTowardsCloseFloorsAndCeilingsAndKeepsItsLastGoal) {
    struct Case {
        const char* name;
        std::vector<std::vector<glm::vec2>> surfaces;
        float goal;
    };
    const std::vector<glm::vec2> floorClose = {{-5, -0.4f}, {5, -0.4f}};
    const std::vector<glm::vec2> ceilingClose = {{-5, 0.3f}, {5, 0.3f}};
    // The goal is what is missing to one unit of distance: 1 - 0.4 = 0.6 up from the floor, 1 -
    // 0.3 = 0.7 down from the ceiling. The steep line rises at 45 degrees and passes 0.5 below the
    // target; taken for a floor it would win with 0.5, but the ceiling's -0.7 is expected.
    const Case cases[] = {
        {"floor 0.4 below", {floorClose}, 0.6f},
        {"ceiling 0.3 above", {ceilingClose}, -0.7f},
        {"floor wins over ceiling", {floorClose, ceilingClose}, 0.6f},
        {"steep slope below is no floor", {{{-1, -1.5f}, {1, 0.5f}}, ceilingClose}, -0.7f},
    };
    for (const Case& c : cases) {
        std::vector<engine::GameObject*> made;
        for (const auto& points : c.surfaces) {
            made.push_back(&Surface(points));
        }
        Put({0, 0});
        level->FollowTarget(&target->transform(), true);
        Frame(0.1f);
        EXPECT_NEAR(level->verticalOffset().y, c.goal, 1e-4f) << c.name;
        // The goal is set at once but the offset only moves towards it: 0.2 * 0.6 = 0.12 after the
        // first frame.
        EXPECT_NEAR(level->directionalOffset().y, 0.2f * c.goal, 1e-4f) << c.name << ": moves at offset speed";
        for (engine::GameObject* object : made) {
            engine::Destroy(*object);
        }
        Frame(0.0f);
    }

    // Nothing within reach: the goal stays where the last surface put it.
    float last = level->verticalOffset().y;
    Put({0, 20});
    Frame(0.1f);
    EXPECT_FLOAT_EQ(level->verticalOffset().y, last);
}

TEST_F(LevelCameraTest, SplineModeFollowsTheProjectionOntoTheNearestSegmentsLine) {
    Tune({.speed = 1000.0f});  // 95 % per frame makes the projection easy to read off the camera
    struct Case {
        glm::vec2 target;
        glm::vec2 projected;
    };
    // The nearest segment is picked by distance to the segment itself, but the projection then
    // runs along its endless line. (15, 0) is 5 from both segments at the corner (10, 0); the
    // first one wins and gives (15, 0), where the second would give (10, 0).
    const Case cases[] = {
        {{5, -3}, {5, 0}},    {{12, 5}, {10, 5}},
        {{15, 0}, {15, 0}},    // beyond the corner, equally near both: the earlier segment's extension
        {{10, 14}, {10, 14}},  // beyond the end: the last segment's extension
        {{-3, 1}, {-3, 0}},    // before the start
    };
    for (const Case& c : cases) {
        Put(c.target);
        level->FollowTarget(&target->transform(), true);
        level->SetSplineFollowMode({{0, 0}, {10, 0}, {10, 10}});
        Frame(0.1f);
        EXPECT_NEAR(level->splineTargetPosition().x, c.projected.x, 1e-4f) << c.target.x << "," << c.target.y;
        EXPECT_NEAR(level->splineTargetPosition().y, c.projected.y, 1e-4f) << c.target.x << "," << c.target.y;
        // Leaves spline mode, so that the next case enters it anew with its own target.
        level->SetNormalOffsetMode();
    }
}

TEST_F(LevelCameraTest, SwitchingModesHandsOverTheFollowPointAndFadesTheLookAhead) {
    Put({0, 0});
    level->FollowTarget(&target->transform(), true);
    level->SetRightOffset();
    Frame(0.05f);
    glm::vec3 before = CameraPosition();
    glm::vec2 offset = level->directionalOffset();
    // The fade checked below would prove nothing if there were no look-ahead to start with; it is
    // 2 * 0.05 = 0.1 here.
    ASSERT_GT(offset.x, 0.0f);

    level->SetSplineFollowMode({{-10, 5}, {10, 5}});
    EXPECT_EQ(level->mode(), LevelCamera::Mode::SplineFollow);
    // On entering, the spline follow point takes over the normal one, without the look-ahead,
    // which is kept apart and added on top.
    EXPECT_EQ(level->splineFollowPosition(), level->followPosition());
    Frame(0.05f);  // t = 0.5
    EXPECT_NEAR(level->splineFollowPosition().y, 1.0f + (5.0f - 1.0f) * 0.5f, 1e-4f)
        << "towards the track, no vertical offset";
    // Fades by the follow share of 0.5, from 0.1 to 0.05. At the offset speed the share would be
    // only 0.1.
    EXPECT_NEAR(level->directionalOffset().x, offset.x * 0.5f, 1e-5f) << "the look-ahead fades";
    EXPECT_NEAR(CameraPosition().y, 3.0f, 1e-4f);
    // The follow point stays at x = 0, as the target projects to (0, 5), so only the fading
    // look-ahead moves the camera sideways.
    EXPECT_NEAR(CameraPosition().x, before.x - offset.x + offset.x * 0.5f, 1e-4f) << "no jump on entering";

    level->SetNormalOffsetMode();
    EXPECT_EQ(level->mode(), LevelCamera::Mode::NormalOffset);
    EXPECT_EQ(level->followPosition(), level->splineFollowPosition()) << "no jump on leaving";
    // Setting the same mode again hands nothing over.
    level->SetNormalOffsetMode();
    EXPECT_EQ(level->followPosition(), level->splineFollowPosition());
}

TEST_F(LevelCameraTest, DeathShakesAroundTheFollowPointUntilItSettles) {
    Put({0, 0});
    level->FollowTarget(&target->transform(), true);
    target->Die();
    Frame(0.1f);
    EXPECT_GT(glm::length(level->localAnimation()), 0.0f) << "shaking";
    // The shake is added to the follow point and never fed back into it, so the camera ends up
    // where it would have been without it.
    EXPECT_NEAR(CameraPosition().x, level->followPosition().x + level->localAnimation().x, 1e-5f);
    EXPECT_FLOAT_EQ(CameraPosition().z, -11.0f) << "depth stays fixed while shaking";

    target->Die();  // a second death restarts the shake from rest
    EXPECT_EQ(level->localAnimation(), glm::vec3(0));
    // 0.7 s in all, longer than the default shake of 0.5 s.
    for (int i = 0; i < 7; ++i) {
        Frame(0.1f);
    }
    EXPECT_EQ(level->localAnimation(), glm::vec3(0)) << "settled after the shake's duration";
    // Counting tweens shows that the restarted shake replaced the first one and that both are
    // gone, not merely still.
    EXPECT_EQ(tweens.activeCount(), 0u);

    // Following someone else ends the old subscription.
    auto& other = scene.CreateObject("other").AddComponent<DyingTarget>();
    level->FollowTarget(&other.transform(), true);
    target->Die();
    // The instant follow must drop the first target's subscription, otherwise its death would
    // start a tween here.
    EXPECT_EQ(tweens.activeCount(), 0u) << "the old target's death no longer shakes";
    other.Die();
    EXPECT_EQ(tweens.activeCount(), 1u);

    // From here on the level and camera pointers must not be used, as both components sit on the
    // destroyed object.
    engine::Destroy(level->gameObject());
    Frame(0.1f);
    EXPECT_EQ(tweens.activeCount(), 0u) << "destroying the camera stops its shake";
    // The target outlives the camera, so a subscription left behind would call into a destroyed
    // component.
    other.Die();
    EXPECT_EQ(tweens.activeCount(), 0u) << "and its death subscription";
}

TEST_F(LevelCameraTest, ZoneTrackIsTheSplineSampledFivePerSegmentInWorldSpaceAndCached) {
    engine::GameObject& zoneObject = scene.CreateObject("zone");
    zoneObject.transform().SetPosition({100, 50, 3});
    auto& spline = zoneObject.AddComponent<Spline2dController>();
    // Each entry is a position followed by two handles, left at zero here.
    spline.SetPoints({{{0, 0}, {}, {}}, {{4, 0}, {}, {}}, {{4, 4}, {}, {}}});
    auto& zone = zoneObject.AddComponent<SplineCameraZone>();
    EXPECT_THROW(zone.GetPoints(), engine::GameError) << "a zone without a spline";
    zone.SetSpline(&spline);

    const std::vector<glm::vec2>& track = zone.GetPoints();
    // Three points make two segments of four steps plus the end point: 2 * 4 + 1 = 9. Entries 0, 4
    // and 8 are therefore the points themselves, moved by the zone's position; its z is dropped.
    ASSERT_EQ(track.size(), 9u);
    EXPECT_EQ(track[0], glm::vec2(100, 50));
    EXPECT_EQ(track[4], glm::vec2(104, 50));
    EXPECT_EQ(track[8], glm::vec2(104, 54));
    // Without handles the curve eases in and out as t * t * (3 - 2t). At t = 0.2 that is 0.104, so
    // x is 100.416, not the 100.8 of an even step.
    EXPECT_NEAR(track[1].x, 100.0f + 4.0f * 0.2f * 0.2f * (3.0f - 2.0f * 0.2f), 1e-4f) << "t = 1/5, no handles";

    spline.SetPointLocal(2, {9, 9});
    zoneObject.transform().SetPosition({0, 0, 0});
    EXPECT_EQ(zone.GetPoints(), track) << "built once, on first use";
    EXPECT_EQ(&zone.GetPoints(), &track);
}

// Serves the assets a test made, by address.
class MapResolver : public engine::IAssetResolver {
public:
    // Throws for an unknown address, so a mistyped reference in the scene fails with its name
    // instead of passing on a null asset.
    std::shared_ptr<engine::Asset> LoadAsset(std::string_view address) override {
        auto found = assets.find(std::string(address));
        if (found == assets.end()) {
            throw engine::GameError("no asset " + std::string(address));
        }
        return found->second;
    }
    std::map<std::string, std::shared_ptr<engine::Asset>> assets;
};

TEST_F(LevelCameraTest, SceneFilesWireTheCameraItsTuningItsBoundsAndZones) {
    // The fixture registers only physics and camera types; the scene file also names Camera and
    // the spline component.
    engine::RegisterRenderTypes();
    RegisterSplineTypes();
    MapResolver resolver;
    auto params = std::make_shared<LevelCameraParams>(LevelCameraParams::Values{.zPosition = -20.0f});
    resolver.assets["data/camera"] = params;
    auto bounds = std::make_shared<ScriptableLayerMask>();
    bounds->SetLayerNames({"Ground"});
    resolver.assets["data/bounds"] = bounds;
    std::string file = ::testing::TempDir() + "camera_scene.json";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the loader opens the file.
    std::ofstream(file) << R"({ "objects": [
        { "id": "view", "components": [ { "type": "Camera" } ] },
        { "id": "rig", "components": [ { "type": "LevelCamera", "_camera": { "ref": "view", "component": "Camera" },
            "_params": { "asset": "data/camera" }, "_boundsLayerMask": { "asset": "data/bounds" } } ] },
        { "id": "zone", "transform": { "position": [1, 2] }, "layer": "Trigger", "components": [
            { "type": "BoxCollider2D", "_isTrigger": true },
            { "type": "Spline2dController", "_points": [ { "Position": [0, 0] }, { "Position": [2, 0] } ] },
            { "type": "SplineCameraZone", "_spline": { "ref": "zone", "component": "Spline2dController" },
              "_collider": { "ref": "zone", "component": "Collider2D" } } ] } ] })";
    engine::Scene& loaded = engine::LoadSceneFile(engine.scenes(), file, "camera_scene", &resolver);
    std::remove(file.c_str());
    loaded.Run();

    engine::GameObject* view = nullptr;
    LevelCamera* rig = nullptr;
    SplineCameraZone* zone = nullptr;
    // Keeps the earlier find when an object lacks the component, so the order of objects in the
    // scene doesn't matter.
    for (engine::GameObject* object : loaded.rootObjects()) {
        view = object->GetComponent<engine::Camera>() ? object : view;
        rig = object->GetComponent<LevelCamera>() ? object->GetComponent<LevelCamera>() : rig;
        zone = object->GetComponent<SplineCameraZone>() ? object->GetComponent<SplineCameraZone>() : zone;
    }
    ASSERT_TRUE(view && rig && zone);
    // The file asks for "Collider2D" while the object has a BoxCollider2D, so a reference by base
    // type has to resolve.
    EXPECT_NE(zone->collider(), nullptr);
    // Local points (0, 0) and (2, 0), moved by the zone's position (1, 2).
    EXPECT_EQ(zone->GetPoints().front(), glm::vec2(1, 2));
    EXPECT_EQ(zone->GetPoints().back(), glm::vec2(3, 2));

    // This surface and the target live in the fixture's scene, not the loaded one, so the
    // look-ahead has to work across scenes.
    Surface({{0.5f, -5}, {0.5f, 5}});
    Put({0, 0});
    rig->FollowTarget(&target->transform(), true);
    EXPECT_EQ(view->transform().position(), glm::vec3(0, 1, -20)) << "moves the referenced camera, at its depth";
    rig->SetRightOffset();
    Frame(0.1f);
    // The wall at 0.5 gives a goal of -0.5, and 20 % of it is -0.1. Without the mask from the file
    // the offset would be positive.
    EXPECT_LT(rig->directionalOffset().x, 0.0f) << "the wall on the bounds layer stops the look-ahead";
}

TEST(LevelCameraParamsTest, LoadsDesignerValuesAndKeepsDefaultsForTheRest) {
    engine::Engine engine;
    RegisterCameraTypes();
    std::string file = ::testing::TempDir() + "camera_params.json";
    std::ofstream(file) << R"({ "type": "LevelCameraParams", "_speed": 4, "_shakeStrength": [0.5, 0.25, 0],
        "_shakeVibrato": 20, "_zPosition": -12 })";
    auto asset = engine::LoadDataAssetFile(file);
    std::remove(file.c_str());
    auto params = std::dynamic_pointer_cast<LevelCameraParams>(asset);
    // Stops the test if the file produced another asset type, as the pointer is used below.
    ASSERT_NE(params, nullptr);
    EXPECT_FLOAT_EQ(params->Speed(), 4.0f);
    EXPECT_EQ(params->ShakeStrength(), glm::vec3(0.5f, 0.25f, 0.0f));
    EXPECT_EQ(params->ShakeVibrato(), 20);
    EXPECT_FLOAT_EQ(params->ZPosition(), -12.0f);
    // These three aren't in the file. The positions and times worked out in the camera tests above
    // rest on the same defaults, so changing one means recalculating them.
    EXPECT_FLOAT_EQ(params->VerticalOffset(), 1.0f);
    EXPECT_FLOAT_EQ(params->OffsetSpeed(), 2.0f);
    EXPECT_FLOAT_EQ(params->ShakeDuration(), 0.5f);
}

}  // namespace
}  // namespace clamber
