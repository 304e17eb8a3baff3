#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "level/camera/LevelCamera.h"
#include "level/camera/ParallaxLayer.h"

namespace clamber {
namespace {

struct PlaceCase {
    const char* name;
    glm::vec2 origin;
    glm::vec2 factor;
    float repeatWidth;
    glm::vec2 camera;
    glm::vec2 expected;
};

void PrintTo(const PlaceCase& c, std::ostream* out) {
    *out << c.name;
}

class ParallaxPlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(ParallaxPlaceTest, StandsAtItsFactorOfTheWayFromTheCameraToTheWorld) {
    const PlaceCase& c = GetParam();
    const glm::vec2 placed = ParallaxLayer::Place(c.origin, c.factor, c.repeatWidth, c.camera);
    EXPECT_NEAR(placed.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(placed.y, c.expected.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParallaxPlaceTest,
    ::testing::Values(
        PlaceCase{"FixedToTheCameraKeepsItsOffsetFromIt", {1, -2}, {0, 0}, 0, {30, 7}, {31, 5}},
        PlaceCase{"FixedToTheWorldStaysWhereItWasAuthored", {1, -2}, {1, 1}, 0, {30, 7}, {1, -2}},
        PlaceCase{"HalfWayDriftsHalfAsFarAsTheCamera", {0, 0}, {0.5f, 0.5f}, 0, {30, 7}, {15, 3.5f}},
        PlaceCase{"EachAxisHasItsOwnFactor", {0, 0}, {0.2f, 0}, 0, {10, 10}, {8, 10}},
        PlaceCase{"AboveOneRunsAheadOfTheWorld", {0, 0}, {1.5f, 1}, 0, {10, 0}, {-5, 0}},
        // Drifted 3 of a period of 20 (camera at 30, factor 0.1): within half a period, so no shift.
        PlaceCase{"RepeatLeavesADriftWithinHalfAPeriod", {0, 0}, {0.1f, 0}, 20, {30, 0}, {27, 0}},
        // Drifted 14: one period back, so the layer stands 6 ahead of the camera instead of 14 behind.
        PlaceCase{"RepeatShiftsByWholePeriodsToStayNearTheCamera", {0, 0}, {0.1f, 0}, 20, {140, 0}, {146, 0}},
        PlaceCase{"RepeatWorksBothWays", {0, 0}, {0.1f, 0}, 20, {-140, 0}, {-146, 0}},
        PlaceCase{"RepeatLeavesYAlone", {0, 3}, {0.1f, 0.5f}, 20, {140, 40}, {146, 23}},
        // Far into a level: 0.25 of a million units drifts 250,000, exactly 12,500 periods of 20.
        PlaceCase{"FarIntoALevelTheRepeatStaysExact", {2, 0}, {0.25f, 0}, 20, {1000000, 0}, {1000002, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// A headless engine with a camera, and a layer under a parent standing at (10, 0).
class ParallaxLayerTest : public ::testing::Test {
protected:
    ParallaxLayerTest() : scene(engine.scenes().CreateScene("test")) {
        engine.AddSystem(std::make_unique<engine::PhysicsWorld>());
        scene.Run();
        engine::GameObject& root = scene.CreateObject("background");
        root.transform().SetPosition({10, 0, 0});
        engine::GameObject& layerObject = scene.CreateObject("far");
        layerObject.transform().SetParent(&root.transform(), false);
        layerObject.transform().SetLocalPosition({0, 2, 5});
        layer = &layerObject.AddComponent<ParallaxLayer>();
        layer->SetFactor({0.25f, 0.0f});
        cameraObject = &scene.CreateObject("camera");
        cameraObject->AddComponent<engine::Camera>();
    }

    glm::vec3 LayerPosition() const { return layer->transform().position(); }

    engine::Engine engine;
    engine::Scene& scene;
    ParallaxLayer* layer = nullptr;
    engine::GameObject* cameraObject = nullptr;
};

TEST_F(ParallaxLayerTest, FollowsTheMainCameraMeasuredFromItsParent) {
    cameraObject->transform().SetPosition({50, 4, -11});
    engine.RunFrames(1, 1.0f / 60.0f);
    // 40 from the parent: three quarters of that with the camera, 2 up with it, its own depth kept.
    EXPECT_NEAR(LayerPosition().x, 40.0f, 1e-4f);
    EXPECT_NEAR(LayerPosition().y, 6.0f, 1e-4f);
    EXPECT_NEAR(LayerPosition().z, 5.0f, 1e-4f);
}

TEST_F(ParallaxLayerTest, ALevelCameraMovingAfterTheLayerStillPlacesItInTheSameFrame) {
    // The layer's late update runs first (it was enabled first); the camera then moves to its target.
    LevelCamera& level = cameraObject->AddComponent<LevelCamera>();
    engine::GameObject& target = scene.CreateObject("target");
    level.FollowTarget(&target.transform(), true);
    engine.RunFrames(1, 1.0f / 60.0f);
    target.transform().SetPosition({90, -1, 0});
    for (int frame = 0; frame < 5; ++frame) {
        engine.RunFrames(1, 1.0f / 60.0f);
        const glm::vec3 camera = cameraObject->transform().position();
        const float expected = 10.0f + 0.75f * (camera.x - 10.0f);
        EXPECT_NEAR(LayerPosition().x, expected, 1e-3f) << "frame " << frame << ", camera at " << camera.x;
        EXPECT_NEAR(LayerPosition().y, camera.y + 2.0f, 1e-3f) << "frame " << frame;
    }
}

TEST_F(ParallaxLayerTest, WithoutACameraItStaysPut) {
    cameraObject->SetActive(false);
    engine.RunFrames(2, 1.0f / 60.0f);
    EXPECT_EQ(LayerPosition(), glm::vec3(10, 2, 5));
}

}  // namespace
}  // namespace clamber
