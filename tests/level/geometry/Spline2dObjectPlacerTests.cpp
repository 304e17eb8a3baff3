/*
 * Checks how Spline2dObjectPlacer finds a spot on a form's outline and along a polyline, then how
 * it puts these together to place copies in a scene. The first test calls the two static helpers
 * with plain points. The others load a scene through Placer(), whose spline, circle form and stone
 * template are set up so that each copy's position can be worked out by hand.
 */
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/SceneTemplate.h"
#include "level/geometry/GeometryScene.h"
#include "level/geometry/Spline2dMeshCircleForm.h"
#include "level/geometry/Spline2dObjectPlacer.h"

namespace clamber {
namespace {

// Zero degrees points along -x and the angle turns clockwise, so 90 is up and 45 meets the corner
// (-1, 1), where two sides join. An outline that lies wholly on the +x side gives no hit at zero
// degrees.
TEST(Spline2dObjectPlacerTest, RaysLeaveAlongMinusXTurnedClockwiseAndStopAtTheOutline) {
    const std::vector<glm::vec2> square = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    struct Case {
        float degrees;
        glm::vec2 hit;
    };
    for (const Case& c : {Case{0, {-1, 0}}, Case{90, {0, 1}}, Case{180, {1, 0}}, Case{45, {-1, 1}}}) {
        std::optional<glm::vec2> hit = Spline2dObjectPlacer::OutlineHit(square, c.degrees);
        ASSERT_TRUE(hit) << c.degrees;
        EXPECT_NEAR(hit->x, c.hit.x, 1e-4f) << c.degrees;
        EXPECT_NEAR(hit->y, c.hit.y, 1e-4f) << c.degrees;
    }
    EXPECT_FALSE(Spline2dObjectPlacer::OutlineHit({{2, 2}, {3, 2}, {3, 3}}, 0)) << "an outline the ray misses";

    const std::vector<glm::vec2> polyline = {{0, 0}, {2, 0}, {2, 3}};
    // The first segment uses up 2 of the 3.5 units, which leaves 1.5 on segment 1, counted from
    // zero.
    auto [point, segment] = Spline2dObjectPlacer::PointAlong(polyline, 3.5f);
    EXPECT_EQ(point, glm::vec2(2, 1.5f));
    EXPECT_EQ(segment, 1u);
}

// A straight spline ten units long, sampled at whole units, with a placer whose copies go under "decor".
class Spline2dObjectPlacerSceneTest : public ::testing::Test {
protected:
    // The template is read from a file that is removed straight after loading, so nothing is left
    // in the test folder. Both assets must be registered before Placer() loads JSON that names
    // them.
    Spline2dObjectPlacerSceneTest() {
        std::string file = TestFolder() + "stone.json";
        std::ofstream(file) << R"({"id": "stone"})";
        world.assets["stone"] = engine::SceneTemplate::Load(file);
        std::remove(file.c_str());
        auto circle = std::make_shared<Spline2dMeshCircleForm>();
        world.assets["circle"] = circle;
    }

    // The ground stands at y = 5, so a copy placed in the spline's own coordinates would show up
    // as five units off. `entries` is a whole JSON array, and "[]" gives a placer with nothing to
    // spawn.
    Spline2dObjectPlacer& Placer(const std::string& entries, bool freeze = false) {
        engine::Scene& scene = world.Load(R"({"id": "ground", "transform": {"position": [0, 5]}, "components": [
            {"type": "Spline2dController", "_points": [{"Position": [0, 0], "RightTangent": [3.3333333, 0]},
                                                        {"Position": [10, 0], "LeftTangent": [-3.3333333, 0]}]},
            {"type": "Spline2dObjectPlacer", "_container": {"ref": "ground/decor"}, "_form": {"asset": "circle"},
             "_freeze": )" + std::string(freeze ? "true" : "false") +
                                          R"(, "_spawnEntries": )" + entries + R"(}],
            "children": [{"id": "decor"}]})");
        ground = scene.FindByIdPath("ground");
        return *ground->GetComponent<Spline2dObjectPlacer>();
    }

    GeometryScene world;
    engine::GameObject* ground = nullptr;
};

// Samples at 0 to 8 and then 10 make nine segments; leaving out the last six leaves 3 units to
// fill. The second entry allows a step as small as 0.05 and the third names no template, so only
// the first one places anything.
TEST_F(Spline2dObjectPlacerSceneTest, PlacesCopiesAStepApartOnTheOutlineShortOfTheLastSixSegments) {
    Spline2dObjectPlacer& placer = Placer(R"([
        {"_template": {"asset": "stone"}, "_distanceRange": {"_min": 1, "_max": 1},
         "_placeAngle": {"_min": 90, "_max": 90}, "_distanceFromBorder": 0.25},
        {"_template": {"asset": "stone"}, "_distanceRange": {"_min": 0.05, "_max": 1}},
        {"_distanceRange": {"_min": 1, "_max": 1}}])");
    std::vector<engine::GameObject*> placed = placer.PlaceObjects();
    // Nine segments, the first three counted: copies at 1 and 2; the other entries are not valid.
    ASSERT_EQ(placed.size(), 2u);
    for (size_t i = 0; i < placed.size(); ++i) {
        const glm::vec3 position = placed[i]->transform().position();
        EXPECT_NEAR(position.x, 1.0f + static_cast<float>(i), 1e-4f);
        // At 90 degrees the ray meets the circle at (0, 1). Stopping 0.25 short leaves 0.75, and
        // outline y counts to the right of travel, which is -y here: 5 - 0.75 = 4.25.
        EXPECT_NEAR(position.y, 5.0f - 0.75f, 1e-4f) << "straight up from the origin is, travelling +x, below it";
        EXPECT_EQ(placed[i]->transform().parent(), &ground->transform().children()[0]->gameObject().transform());
    }
}

// Each round loads a new scene, so the flag from the first round can't carry over. Unfrozen, the
// flag is already set when ReplaceObjects is called, so it is the frozen round that shows the call
// sets it.
TEST_F(Spline2dObjectPlacerSceneTest, ChangesMarkItForRepopulatingUnlessFrozen) {
    for (bool freeze : {false, true}) {
        Spline2dObjectPlacer& placer = Placer("[]", freeze);
        ground->GetComponent<Spline2dController>()->SmoothTangents();
        EXPECT_EQ(placer.updateNeeded(), !freeze) << "frozen: " << freeze;
        placer.ReplaceObjects();
        EXPECT_TRUE(placer.updateNeeded()) << "asked for explicitly, frozen: " << freeze;
    }
}

}  // namespace
}  // namespace clamber
