/*
 * Checks that a Ref reads null once its target is destroyed, whether it was made from a component,
 * an interface or an object. Destroy only queues the target, so tests run another frame before
 * expecting null, while unloading a scene clears refs at once. The scene is never run, so none of
 * this depends on components having woken.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
namespace {

struct ITarget {
    virtual ~ITarget() = default;
};

class Target : public Component, public ITarget {};

class RefTest : public ::testing::Test {
protected:
    Engine engine;
    // Built from engine, so it must stay declared after it.
    Scene& scene = engine.scenes().CreateScene("test");
};

TEST_F(RefTest, StaysValidUntilTheFrameEndsThenReadsNull) {
    GameObject& object = scene.CreateObject("target");
    Target& target = object.AddComponent<Target>();
    Ref<Target> byType = &target;
    // The cast may yield a different address from the component's own, yet this Ref must clear
    // along with byType.
    Ref<ITarget> byInterface = static_cast<ITarget*>(&target);
    Ref<GameObject> byObject = &object;
    engine.RunFrame(1.0f / 60);

    Destroy(target);
    EXPECT_EQ(byType.get(), &target) << "destruction waits for the end of the frame";
    // From here on target dangles, so the checks compare only refs and the surviving object.
    engine.RunFrame(1.0f / 60);
    EXPECT_EQ(byType.get(), nullptr);
    EXPECT_EQ(byInterface.get(), nullptr);
    EXPECT_EQ(byObject.get(), &object) << "only the component went";
}

TEST_F(RefTest, DestroyingAnObjectClearsRefsToItsComponentsAndChildren) {
    GameObject& parent = scene.CreateObject("parent");
    GameObject& child = GameObject::Create("child", &parent.transform());
    Ref<Target> childTarget = &child.AddComponent<Target>();
    Ref<GameObject> childRef = &child;
    engine.RunFrame(1.0f / 60);

    Destroy(parent);
    engine.RunFrame(1.0f / 60);
    EXPECT_FALSE(childTarget);
    EXPECT_FALSE(childRef);
}

TEST_F(RefTest, UnloadingTheSceneClearsRefsEvenToObjectsThatNeverWoke) {
    GameObject& asleep = scene.CreateObject("asleep");
    asleep.SetActive(false);
    Ref<Target> target = &asleep.AddComponent<Target>();
    Ref<GameObject> object = &asleep;
    // The fixture's scene reference dangles after this call.
    engine.scenes().UnloadScene(scene);
    EXPECT_FALSE(target);
    EXPECT_FALSE(object);
}

// A queued child of a queued parent goes with the parent, whichever was asked first, and nothing is freed twice.
TEST_F(RefTest, DestroyingAChildAndItsParentInOneFrameDestroysBothOnce) {
    // Both rounds use the same scene, so leftovers from the first would still be there in the
    // second.
    for (bool childFirst : {true, false}) {
        GameObject& parent = scene.CreateObject("parent");
        GameObject& child = GameObject::Create("child", &parent.transform());
        Ref<GameObject> parentRef = &parent;
        Ref<GameObject> childRef = &child;
        engine.RunFrame(1.0f / 60);
        if (childFirst) {
            Destroy(child);
            Destroy(parent);
        } else {
            Destroy(parent);
            Destroy(child);
        }
        engine.RunFrame(1.0f / 60);
        EXPECT_FALSE(parentRef) << (childFirst ? "child first" : "parent first");
        EXPECT_FALSE(childRef) << (childFirst ? "child first" : "parent first");
    }
}

// Needs no engine, because the target belongs to no scene. Declared before ref, standIn also
// outlives it.
TEST(RefOutsideScenes, HoldsTargetsThatAreNoComponentAsPlainPointers) {
    struct Double : ITarget {};
    Double standIn;
    Ref<ITarget> ref = &standIn;
    EXPECT_EQ(ref.get(), &standIn);
    ref.reset();
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace engine
