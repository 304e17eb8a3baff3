/*
 * Loads a spline on a parent object with an ending component on its child, runs the scene, and
 * checks where the child stands and which way it faces. The cases vary the chosen end, whether the
 * direction is followed, and the offset.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "level/geometry/GeometryScene.h"

namespace clamber {
namespace {

TEST(Spline2dEndingTest, StandsAtTheChosenEndFacingOutOfTheSplineWhenItFollowsItsDirection) {
    // In the first case the spline leaves upwards from (2, 1), so facing out means down, or -90
    // degrees. The offset (1, 0) turns with it to (0, -1), giving (2, 0). Without following, the
    // offset is added unturned: (8, 5) + (0, 1) = (8, 6). The last case leaves out _start and
    // lands at the start.
    struct Case {
        const char* fields;
        glm::vec3 position;
        float degrees;  // about z
    };
    // The spline leaves its start along +y and arrives at its end along +x.
    for (const Case& c : {Case{R"("_start": true, "_followDirection": true, "_offset": [1, 0, 0])", {2, 0, 0}, -90},
                          Case{R"("_start": false, "_followDirection": true, "_offset": [1, 0, 0])", {9, 5, 0}, 0},
                          Case{R"("_start": false, "_offset": [0, 1, 0])", {8, 6, 0}, 0},
                          Case{R"("_offset": [0, 0, 0])", {2, 1, 0}, 0}}) {
        GeometryScene world;
        engine::Scene& scene = world.Load(R"({"id": "tube", "transform": {"position": [2, 1]}, "components": [
            {"type": "Spline2dController", "_points": [{"Position": [0, 0], "RightTangent": [0, 1]},
                                                        {"Position": [6, 4], "LeftTangent": [-1, 0]}]}],
            "children": [{"id": "cap", "components": [{"type": "Spline2dEnding", )" +
                                          std::string(c.fields) + "}]}]}");
        const engine::Transform& cap = scene.FindByIdPath("tube/cap")->transform();
        EXPECT_NEAR(cap.position().x, c.position.x, 1e-4f) << c.fields;
        EXPECT_NEAR(cap.position().y, c.position.y, 1e-4f) << c.fields;
        glm::vec3 right = cap.right();
        EXPECT_NEAR(glm::degrees(std::atan2(right.y, right.x)), c.degrees, 1e-3f) << c.fields;
    }
}

}  // namespace
}  // namespace clamber
