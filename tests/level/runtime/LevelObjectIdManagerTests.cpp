/*
 * Checks how ids are handed out to level objects and how a scene is checked for shared or missing
 * ones. Each test gets its own engine with one scene and one manager, adds objects by name and
 * then runs the manager over that scene.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "level/runtime/LevelObjectId.h"
#include "level/runtime/LevelObjectIdManager.h"

namespace clamber::test {
namespace {

class LevelObjectIdManagerTest : public ::testing::Test {
protected:
    LevelObjectId& Object(const char* name) { return scene.CreateObject(name).AddComponent<LevelObjectId>(); }

    // Members are initialised in the order they are declared: the scene needs the engine and the
    // manager needs the scene, so these three must stay in this order.
    engine::Engine engine;
    engine::Scene& scene = engine.scenes().CreateScene("level");
    LevelObjectIdManager& manager = scene.CreateObject("ids").AddComponent<LevelObjectIdManager>();
};

TEST_F(LevelObjectIdManagerTest, NewIdsStartAtTwo) {
    EXPECT_EQ(manager.LastId(), 1);
    EXPECT_EQ(manager.GetNewId(), 2);
    EXPECT_EQ(manager.GetNewId(), 3);
}

TEST_F(LevelObjectIdManagerTest, MissingIdsComeAfterTheHighestIdAlreadyGiven) {
    LevelObjectId& given = Object("given");
    given.ObtainNewId(9);
    LevelObjectId& first = Object("first");
    LevelObjectId& second = Object("second");
    // The result is the number of ids given. The highest existing id is 9, so the two objects
    // without one get 10 and 11.
    EXPECT_EQ(manager.AssignMissingIds(scene), 2);
    EXPECT_EQ(given.Id(), 9) << "an id once given never changes";
    EXPECT_EQ(first.Id(), 10);
    EXPECT_EQ(second.Id(), 11);
    EXPECT_TRUE(second.ObtainedId());
    EXPECT_TRUE(manager.LastCheckSuccess());
    EXPECT_EQ(manager.AssignMissingIds(scene), 0) << "a second pass has nothing to give";
}

TEST_F(LevelObjectIdManagerTest, ACheckFailsOnASharedOrMissingId) {
    Object("a").ObtainNewId(4);
    Object("b").ObtainNewId(4);
    engine::LogCapture log;
    EXPECT_FALSE(manager.CheckIds(scene));
    EXPECT_FALSE(manager.LastCheckSuccess());
    EXPECT_EQ(log.Count("Level objects a and b in level share the id 4"), 1u);
    // The new object is left without an id, so the second check has a missing id to report besides
    // the pair that still shares 4.
    Object("c");
    manager.CheckIds(scene);
    EXPECT_EQ(log.Count("Level object c in level has no id"), 1u);
}

}  // namespace
}  // namespace clamber::test
