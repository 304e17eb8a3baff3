/*
 * Exercises a spline component on an object in a running headless scene: smoothing of handles,
 * local and world access to anchors, insertion and removal, index checks and loading from JSON.
 * The fixture subscribes to both notifications, recording the index of a moved anchor in one list
 * and counting whole-spline updates in a number. Tests set up anchors through a helper that gives
 * them recognisable stale handles, then check the handles and the notifications together. This
 * shows which operations rewrite handles and which leave them alone.
 */
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/SceneLoader.h"
#include "level/geometry/ArgumentError.h"
#include "level/geometry/Spline2dController.h"

namespace clamber {
namespace {

void ExpectNear(glm::vec2 actual, glm::vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

// A spline on an object of a running headless scene, counting its notifications.
class Spline2dControllerTest : public ::testing::Test {
protected:
    // The spline type is registered here because the loading test creates the component from its
    // type name in JSON.
    Spline2dControllerTest() : scene(engine.scenes().CreateScene("test")) {
        RegisterSplineTypes();
        scene.Run();
        engine::GameObject& object = scene.CreateObject("spline");
        spline = &object.AddComponent<Spline2dController>();
        subscriptions.push_back(spline->OnPointUpdated().Subscribe([this](const int& i) { updated.push_back(i); }));
        subscriptions.push_back(spline->OnAllPointsUpdated().Subscribe([this](const engine::Unit&) { ++all; }));
    }
    // The handlers capture this fixture and write to its members. Members are destroyed in reverse
    // order, so the lists would be gone before the engine that owns the spline; disposing here
    // ends the subscriptions while everything still exists.
    ~Spline2dControllerTest() override {
        for (engine::Disposable& d : subscriptions) {
            d.Dispose();
        }
    }

    // SetPoints raises neither notification and does not smooth, so tests can call this and still
    // expect counts of zero.
    void Anchors(std::vector<glm::vec2> positions) {
        std::vector<Spline2dPoint> points;
        for (glm::vec2 p : positions) {
            points.push_back({p, {9, 9}, {9, 9}});  // stale handles, to see what is rewritten
        }
        spline->SetPoints(points);
    }

    engine::Engine engine;
    engine::Scene& scene;
    Spline2dController* spline = nullptr;
    std::vector<engine::Disposable> subscriptions;
    std::vector<int> updated;
    int all = 0;
};

// An interior handle is perpendicular to the sum of the unit directions to both neighbours. At the
// corner (0, 0) these are (-1, 0) and (0, 1), which gives the direction (1, 1) / sqrt(2). Its
// length is the scale times the distance to the neighbour on that side, here 0.1 * 1, so each part
// is 0.0707.
TEST_F(Spline2dControllerTest, SmoothingTurnsInteriorHandlesAlongTheCornerAndEndHandlesAlongTheEndSegments) {
    Anchors({{-1, 0}, {0, 0}, {0, 1}});
    spline->SmoothTangents();

    ExpectNear(spline->GetRightTangent(1), {0.0707107f, 0.0707107f}, "right angle, towards the next anchor");
    ExpectNear(spline->GetLeftTangent(1), {-0.0707107f, -0.0707107f}, "right angle, towards the previous one");
    ExpectNear(spline->GetLeftTangent(0), {-0.1f, 0.0f}, "first anchor");
    ExpectNear(spline->GetRightTangent(0), {0.1f, 0.0f}, "first anchor");
    ExpectNear(spline->GetLeftTangent(2), {0.0f, -0.1f}, "last anchor");
    ExpectNear(spline->GetRightTangent(2), {0.0f, 0.1f}, "last anchor");
    // Smoothing rewrites all handles but reports once for the whole spline, not once per anchor.
    EXPECT_EQ(all, 1);
    EXPECT_TRUE(updated.empty());

    // Handles scale with the distance to each neighbour and with _tangentScale.
    spline->SetTangentScale(0.5f);
    // With scale 0.5 the right handle is 0.5 * 4 = 2 long and the left one 0.5 * 2 = 1, each split
    // evenly over x and y by the right angle.
    Anchors({{0, 0}, {2, 0}, {2, 4}});
    spline->SmoothTangents();
    ExpectNear(spline->GetRightTangent(1), {1.4142136f, 1.4142136f}, "4 units to the next anchor");
    ExpectNear(spline->GetLeftTangent(1), {-0.7071068f, -0.7071068f}, "2 units to the previous one");

    // The unit directions to the neighbours cancel out here, so there is no direction to turn the
    // handles to and they become zero, even though the distances differ.
    Anchors({{0, 0}, {1, 0}, {3, 0}});
    spline->SmoothTangents();
    ExpectNear(spline->GetRightTangent(1), {0, 0}, "collinear: a straight segment needs no handles");
    ExpectNear(spline->GetLeftTangent(1), {0, 0}, "collinear");
}

TEST_F(Spline2dControllerTest, SmoothingFewerThanTwoAnchorsChangesNothing) {
    Anchors({{1, 1}});
    spline->SmoothTangents();
    // The stale handles are still there, so a lone anchor is left untouched rather than given zero
    // handles.
    EXPECT_EQ(spline->Points()[0], (Spline2dPoint{{1, 1}, {9, 9}, {9, 9}}));
    EXPECT_EQ(all, 0) << "no notification";

    Anchors({{0, 0}, {0, 2}});
    spline->SmoothTangents();
    ExpectNear(spline->GetRightTangent(0), {0, 0.2f}, "two anchors: only the end rule applies");
    ExpectNear(spline->GetLeftTangent(1), {0, -0.2f}, "two anchors");
    EXPECT_EQ(all, 1);
}

// World and local points differ by the object's x and y position alone: (1, 0) + (3, 4) = (4, 4).
// Applying the full transform would give (3, 6), which is why the test sets a rotation and a
// scale. Setters subtract the same position, so (10, 10) is stored as (7, 6).
TEST_F(Spline2dControllerTest, WorldPointsUseOnlyTheObjectsTranslation) {
    engine::Transform& t = spline->transform();
    t.SetPosition({3, 4, 5});
    t.SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    t.SetLocalScale({2, 2, 2});
    Anchors({{0, 0}, {1, 0}});

    EXPECT_EQ(spline->GetPointWorld(1), glm::vec2(4, 4));
    spline->SetPointWorld(0, {10, 10});
    EXPECT_EQ(spline->GetPointLocal(0), glm::vec2(7, 6)) << "rotation and scale are not undone";
    spline->TryInsertPointWorld(0, {5, 5});
    EXPECT_EQ(spline->GetPointLocal(1), glm::vec2(2, 1));
}

TEST_F(Spline2dControllerTest, OnlyPositionSettersNotifyAndKeepTheHandles) {
    Anchors({{0, 0}, {1, 0}, {2, 0}});
    spline->SetLeftTangent(1, {-1, 2});
    spline->SetRightTangent(2, {3, 4});
    EXPECT_TRUE(updated.empty()) << "tangent setters are silent";
    EXPECT_EQ(spline->GetLeftTangent(1), glm::vec2(-1, 2));
    EXPECT_EQ(spline->GetRightTangent(2), glm::vec2(3, 4));

    spline->SetPointLocal(2, {5, 5});
    spline->SetPointWorld(1, {6, 6});
    // The indices arrive in the order of the calls, whichever of the two position setters was
    // used.
    EXPECT_EQ(updated, (std::vector<int>{2, 1}));
    EXPECT_EQ(all, 0) << "moving an anchor does not re-smooth";
    EXPECT_EQ(spline->Points()[2], (Spline2dPoint{{5, 5}, {9, 9}, {3, 4}}));
    EXPECT_EQ(spline->Points()[1], (Spline2dPoint{{6, 6}, {-1, 2}, {9, 9}}));
}

TEST_F(Spline2dControllerTest, InsertAndRemoveResmoothAndNeverLeaveFewerThanTwoAnchors) {
    Anchors({{0, 0}, {4, 0}});
    // A valid index that can't be removed returns false, while an index outside the list throws.
    EXPECT_FALSE(spline->TryRemovePoint(0));
    EXPECT_EQ(spline->PointsCount(), 2);
    EXPECT_EQ(all, 0) << "a refused removal changes nothing";

    EXPECT_TRUE(spline->TryInsertPointLocal(0, {2, 2}));
    ASSERT_EQ(spline->PointsCount(), 3);
    EXPECT_EQ(spline->GetPointLocal(1), glm::vec2(2, 2)) << "inserted after the given anchor";
    ExpectNear(spline->GetRightTangent(0), {0.2f, 0.2f}, "smoothed after inserting");
    EXPECT_EQ(all, 1);

    // The list is now (0, 0), (2, 2), (4, 0), so index 2 is the last anchor and inserting after it
    // appends.
    EXPECT_TRUE(spline->TryInsertPointLocal(2, {6, 0}));
    EXPECT_EQ(spline->GetPointLocal(3), glm::vec2(6, 0)) << "after the last anchor appends";

    EXPECT_TRUE(spline->TryRemovePoint(1));
    ASSERT_EQ(spline->PointsCount(), 3);
    EXPECT_EQ(spline->GetPointLocal(1), glm::vec2(4, 0));
    ExpectNear(spline->GetRightTangent(0), {0.4f, 0.0f}, "smoothed after removing");
    // Two insertions and one removal succeeded, each smoothing and reporting once. The refused
    // removal added nothing.
    EXPECT_EQ(all, 3);
}

TEST_F(Spline2dControllerTest, IndicesOutsideTheListThrowAndChangeNothing) {
    Anchors({{0, 0}, {1, 0}, {2, 0}});
    const std::vector<Spline2dPoint> before = spline->Points();
    // Index 3 is the first one past the end. It is invalid for insertion too, since a new anchor
    // goes after an existing one and index 2 already appends.
    const std::function<void()> calls[] = {
        [&] { spline->GetPointLocal(3); },
        [&] { spline->GetPointWorld(-1); },
        [&] { spline->SetPointLocal(3, {}); },
        [&] { spline->SetPointWorld(-1, {}); },
        [&] { spline->GetLeftTangent(5); },
        [&] { spline->SetRightTangent(-2, {}); },
        [&] { spline->TryRemovePoint(3); },
        [&] { spline->TryInsertPointLocal(3, {}); },
        [&] { spline->TryInsertPointWorld(-1, {}); },
    };
    for (size_t i = 0; i < std::size(calls); ++i) {
        EXPECT_THROW(calls[i](), ArgumentError) << "call " << i;
    }
    EXPECT_EQ(spline->Points(), before);
    EXPECT_TRUE(updated.empty());
    EXPECT_EQ(all, 0);
}

TEST_F(Spline2dControllerTest, LoadsStoredAnchorsAndTangentsFromASceneAsTheyAre) {
    std::string file = ::testing::TempDir() + "spline_scene.json";
    std::ofstream(file) << R"({ "objects": [ { "id": "ground", "components": [ { "type": "Spline2dController",
        "_tangentScale": 0.25,
        "_points": [ { "Position": [0, 0], "LeftTangent": [-1, 0], "RightTangent": [1, 0.5] },
                     { "Position": [3, 1], "LeftTangent": [-0.5, -0.5] } ] } ] } ] })";
    engine::Scene& loaded = engine::LoadSceneFile(engine.scenes(), file, "spline_scene");
    // Deleted before the assertions, so a failing one doesn't leave the file behind.
    std::remove(file.c_str());
    ASSERT_EQ(loaded.rootObjects().size(), 1u);
    auto* stored = loaded.rootObjects()[0]->GetComponent<Spline2dController>();
    ASSERT_NE(stored, nullptr);
    EXPECT_FLOAT_EQ(stored->tangentScale(), 0.25f);
    // Loading must not smooth: the stored handles come back unchanged and the omitted RightTangent
    // reads as zero.
    EXPECT_EQ(stored->Points(),
              (std::vector<Spline2dPoint>{{{0, 0}, {-1, 0}, {1, 0.5f}}, {{3, 1}, {-0.5f, -0.5f}, {}}}));
}

}  // namespace
}  // namespace clamber
