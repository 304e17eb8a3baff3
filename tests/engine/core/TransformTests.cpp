/*
 * Checks how a child's world pose follows from its parent's, and how caching, reparenting and
 * child lookup behave. The fixture builds one parent with one child, and tests set local values
 * and compare world results within a small tolerance.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameError.h"

namespace engine {
namespace {

// Compares each axis within 0.0001. A failure is reported at this line rather than the caller's,
// so what has to tell the checks apart.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-4f)))
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

class TransformTest : public ::testing::Test {
protected:
    Engine engine;
    Scene& scene = engine.scenes().CreateScene("test");
    Transform& parent = scene.CreateObject("parent").transform();
    Transform& child = scene.CreateObject("child", &parent).transform();
};

// Scale comes first, then rotation, then translation: (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0),
// then (10, 2, 0).
TEST_F(TransformTest, ChildFollowsItsParentsTranslationRotationAndScale) {
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 0, 90});
    parent.SetLocalScale({2, 2, 1});
    child.SetLocalPosition({1, 0, 0});
    ExpectNear(child.position(), {10, 2, 0}, "child world position");
    ExpectNear(parent.TransformPoint({0, 1, 0}), {8, 0, 0}, "TransformPoint");
    ExpectNear(parent.TransformDirection({1, 0, 0}), {0, 1, 0}, "TransformDirection ignores scale");
    ExpectNear(parent.TransformVector({1, 0, 0}), {0, 2, 0}, "TransformVector keeps scale");
    ExpectNear(parent.InverseTransformPoint(child.position()), {1, 0, 0}, "InverseTransformPoint");
    EXPECT_NEAR(child.eulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(TransformTest, CachedWorldMatrixRefreshesWhenAnAncestorMoves) {
    child.SetLocalPosition({1, 0, 0});
    // This read fills the cache; without it, a stale matrix could not show up after the move.
    ExpectNear(child.position(), {1, 0, 0}, "before");
    uint64_t version = child.version();
    parent.SetLocalPosition({0, 5, 0});
    EXPECT_NE(child.version(), version) << "followers of the child must see the parent's move";
    ExpectNear(child.position(), {1, 5, 0}, "after the parent moved");
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseUnlessAskedNotTo) {
    parent.SetLocalPosition({3, 4, 0});
    parent.SetLocalEulerAngles({0, 0, 45});
    Transform& other = scene.CreateObject("other").transform();
    other.SetLocalPosition({-2, 1, 0});
    child.SetLocalPosition({1, 1, 0});
    glm::vec3 world = child.position();
    // The child's world position is about (3, 5.414, 0). Keeping it under other, which sits at
    // (-2, 1, 0), gives a local position of about (5, 4.414, 0).
    child.SetParent(&other);
    ExpectNear(child.position(), world, "world position stays");
    EXPECT_NEAR(child.eulerAngles().z, 45.0f, 1e-3f);
    EXPECT_EQ(parent.childCount(), 0u);
    // With false, that local position stays and the world position changes instead.
    child.SetParent(&parent, false);
    ExpectNear(child.localPosition(), glm::vec3(other.InverseTransformPoint(world)), "local pose kept");
    EXPECT_EQ(parent.Find("child"), &child);
}

TEST_F(TransformTest, GetChildBeyondTheChildrenIsAGameError) {
    EXPECT_EQ(parent.GetChild(0), &child);
    // With one child, index 1 is the first one out of range.
    EXPECT_THROW(parent.GetChild(1), GameError) << "not a bare std::out_of_range";
    EXPECT_THROW(child.GetChild(0), GameError);
}

}  // namespace
}  // namespace engine
