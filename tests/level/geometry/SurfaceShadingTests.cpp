/*
 * Checks how SurfaceShading turns a normal into a colour: the cosine between normal and light
 * picks a place on a ramp of stops, and colours between two stops are blended linearly. Ramps
 * built in code cover the arithmetic and the ends, one scene shows a mesh generator using a
 * palette, and the last two tests load palettes from JSON, both refused and accepted.
 */
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/data/LoadError.h"
#include "engine/data/SceneLoader.h"
#include "engine/render/MeshFilter.h"
#include "level/geometry/GeometryScene.h"
#include "level/geometry/Spline2dMeshCircleForm.h"
#include "level/geometry/Spline2dMeshGenerator.h"
#include "level/geometry/SurfaceShading.h"

namespace clamber {
namespace {

const engine::Color kShade{0.0f, 0.0f, 0.2f, 1.0f};
const engine::Color kSide{0.2f, 0.4f, 0.2f, 1.0f};
const engine::Color kTop{0.4f, 0.8f, 0.4f, 1.0f};
const engine::Color kRim{1.0f, 1.0f, 0.5f, 1.0f};

// Shade below, side across the light, top towards it, and a rim only for normals within about 25 degrees of it.
SurfaceShading Palette(glm::vec3 light) {
    return SurfaceShading(light, {{-1.0f, kShade}, {0.0f, kSide}, {0.8f, kTop}, {0.9f, kRim}});
}

void ExpectColor(const engine::Color& actual, const engine::Color& expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-4f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-4f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-4f) << what;
}

TEST(SurfaceShadingTest, EachNormalTakesTheRampAtHowMuchItFacesTheLight) {
    struct Case {
        const char* name;
        glm::vec3 light;
        glm::vec3 normal;
        engine::Color expected;
    };
    const Case cases[] = {
        {"straight at the light: the rim", {0, 1, 0}, {0, 1, 0}, kRim},
        {"away from it: the shade", {0, 1, 0}, {0, -1, 0}, kShade},
        {"across it: the side", {0, 1, 0}, {0, 0, -1}, kSide},
        {"half way down: between shade and side", {0, 1, 0}, {0, -0.5f, -0.8660254f}, {0.1f, 0.2f, 0.2f, 1}},
        {"at 0.85: half way from top to rim", {0, 1, 0}, {0, 0.85f, -0.5267827f}, {0.7f, 0.9f, 0.45f, 1}},
        {"lengths don't count", {0, 5, 0}, {0, 0, -3}, kSide},
        {"the light may come from the front", {0, 0, -1}, {0, 0, -1}, kRim},
        {"the top of a tube lit from the front is a side", {0, 0, -1}, {0, 1, 0}, kSide},
        {"a normal of no direction faces across", {0, 1, 0}, {0, 0, 0}, kSide},
    };
    for (const Case& c : cases) {
        ExpectColor(Palette(c.light).Shade(c.normal), c.expected, c.name);
    }
}

// The normals face the light at -1 and 1, outside the stops at -0.5 and 0.5, and must take the end
// colours rather than continue the slope. With a single stop at 0.3, a facing of 0 lies below it
// and still gets its colour.
TEST(SurfaceShadingTest, BeyondTheEndStopsTheirColoursHold) {
    const SurfaceShading narrow({0, 1, 0}, {{-0.5f, kShade}, {0.5f, kTop}});
    ExpectColor(narrow.Shade({0, -1, 0}), kShade, "below the first stop");
    ExpectColor(narrow.Shade({0, 1, 0}), kTop, "above the last stop");
    const SurfaceShading flat({0, 1, 0}, {{0.3f, kRim}});
    ExpectColor(flat.Shade({1, 0, 0}), kRim, "one stop paints everything");
}

// The generator also gets a red _lightColor. None of the expected colours is red, so the test
// fails if the palette is not the one that paints.
TEST(SurfaceShadingTest, AGeneratorWithAPaletteColoursItsMeshFromIt) {
    GeometryScene world;
    auto circle = std::make_shared<Spline2dMeshCircleForm>();
    world.assets["circle"] = circle;
    // Registered before Load, because the generator's _shading field refers to it by this name.
    world.assets["palette"] = std::make_shared<SurfaceShading>(Palette({0, 1, 0}));
    engine::Scene& scene = world.Load(R"({"id": "tube", "components": [
        {"type": "Spline2dController", "_points": [{"Position": [0, 0]}, {"Position": [4, 0]}]},
        {"type": "MeshFilter"}, {"type": "MeshRenderer"},
        {"type": "Spline2dMeshGenerator", "_meshForm": {"asset": "circle"}, "_shading": {"asset": "palette"},
         "_lightColor": [1, 0, 0, 1], "_meshRenderer": {"ref": "tube", "component": "MeshRenderer"}}]})");
    engine::GameObject* tube = scene.FindByIdPath("tube");
    const engine::Mesh& drawn = tube->GetComponent<engine::MeshFilter>()->mesh();
    ASSERT_EQ(drawn.colors.size(), drawn.vertices.size());
    // Travelling along +x, circle point 6 faces up, point 2 down and point 0 the camera.
    ExpectColor(drawn.colors[6], kRim, "the top: the palette, not the generator's light colour");
    ExpectColor(drawn.colors[2], kShade, "the underside");
    ExpectColor(drawn.colors[0], kSide, "facing the camera");
    EXPECT_EQ(drawn.Problem(), std::string()) << "drawable";
}

// Each case pairs a palette with the message expected for it, which leads with the file and the
// field. Stops are counted from zero, so "stop 1" is the second. In the last case the key _colour
// is not the _color that stops use, and the expected text points at the element that holds it.
TEST(SurfaceShadingTest, PalettesThatMakeNoRampAreRefusedNamingTheField) {
    const AssetErrorCase cases[] = {
        {R"({"type": "SurfaceShading", "_stops": []})",
         "shading.json: SurfaceShading._stops: a ramp needs at least one stop"},
        {R"({"type": "SurfaceShading", "_stops": [{"_facing": -1}, {"_facing": 1.5}]})",
         "shading.json: SurfaceShading._stops: stop 1: _facing is a cosine between -1 and 1, found 1.5"},
        {R"({"type": "SurfaceShading", "_stops": [{"_facing": 0.5}, {"_facing": 0.2}]})",
         "shading.json: SurfaceShading._stops: stop 1: _facing 0.2 is below the stop before it (0.5); stops rise "
         "from shade to light"},
        {R"({"type": "SurfaceShading", "_light": [0, 0, 0]})",
         "shading.json: SurfaceShading._light: a direction towards the light, found a zero vector"},
        {R"({"type": "SurfaceShading", "_stops": [{"_facing": 0, "_colour": "#FFFFFF"}]})",
         "shading.json: SurfaceShading._stops[0]"},
    };
    ExpectAssetErrors("shading.json", cases);
}

// The light (0, 3, -4) has length 5, so as a unit vector it is (0, 0.6, -0.8). A normal in that
// same direction faces it at 1, the stop that is white.
TEST(SurfaceShadingTest, ALoadedPaletteLightsFromItsDirectionWhateverItsLength) {
    GeometryScene world;
    std::string file = TestFolder() + "shading.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is loaded.
    std::ofstream(file) << R"({"type": "SurfaceShading", "_light": [0, 3, -4],
        "_stops": [{"_facing": -1, "_color": "#000000"}, {"_facing": 1, "_color": "#FFFFFF"}]})";
    auto shading = std::dynamic_pointer_cast<SurfaceShading>(engine::LoadDataAssetFile(file));
    // Removed before the assertion, which would otherwise leave the file behind when it fails.
    std::remove(file.c_str());
    ASSERT_NE(shading, nullptr);
    EXPECT_NEAR(shading->Light().y, 0.6f, 1e-5f);
    EXPECT_NEAR(shading->Light().z, -0.8f, 1e-5f);
    ExpectColor(shading->Shade({0, 0.6f, -0.8f}), engine::Color::White(), "towards the light");
}

}  // namespace
}  // namespace clamber
