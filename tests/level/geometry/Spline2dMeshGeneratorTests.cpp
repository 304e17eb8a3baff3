/*
 * Builds meshes from small JSON scenes and compares them with positions, indices, texture
 * coordinates and colours worked out by hand. Most tests go through the fixture's Generator(),
 * which loads a spline, a form asset and the render components onto one object and returns its
 * generator; the last test loads a scene of its own without a renderer. The checks rest on one
 * layout: vertices lie in rings of F outline points, and an index into a ring tells which outline
 * corner is meant. Later tests read the drawn mesh from the MeshFilter and change the spline or
 * form after loading to see when the mesh is rebuilt.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "level/geometry/GeometryScene.h"
#include "level/geometry/Spline2dMeshCircleForm.h"
#include "level/geometry/Spline2dMeshCustomForm.h"
#include "level/geometry/Spline2dMeshGenerator.h"

namespace clamber {
namespace {

void ExpectNear(glm::vec3 actual, glm::vec3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// A straight spline from (0, 0) to (length, 0) whose handles make it run at an even pace, so its samples are
// evenly spaced except for the last, doubled step.
std::string Straight(float length) {
    // std::to_string writes six decimals, so Straight(4) gets handles of 1.333333. With control
    // points at 0, 4/3, 8/3 and 4 the curve's x grows linearly with its parameter, which lets the
    // tests name exact positions.
    std::string l = std::to_string(length);
    std::string third = std::to_string(length / 3.0f);
    return R"([{"Position": [0, 0], "RightTangent": [)" + third + R"(, 0]}, {"Position": [)" + l +
           R"(, 0], "LeftTangent": [-)" + third + R"(, 0]}])";
}

// A generator on a spline with the square form or an 8-point circle, its settings given as JSON fields.
class Spline2dMeshGeneratorTest : public ::testing::Test {
protected:
    Spline2dMeshGeneratorTest() {
        // The scene JSON names forms by these keys, so both must be registered before Generator()
        // calls Load.
        world.assets["square"] = square;
        world.assets["circle"] = circle;
    }

    // `fields` is pasted in after a comma and before the closing brace, so it must hold at least
    // one JSON field and no trailing comma. Each call loads another scene into the same world and
    // points `object` at its ground, so tests finish checking one mesh before they ask for the
    // next.
    Spline2dMeshGenerator& Generator(const std::string& points, const std::string& fields,
                                     const std::string& form = "square") {
        engine::Scene& scene = world.Load(R"({"id": "ground", "components": [
            {"type": "Spline2dController", "_points": )" +
                                          points + R"(},
            {"type": "MeshFilter"}, {"type": "MeshRenderer"},
            {"type": "Spline2dMeshGenerator", "_meshForm": {"asset": ")" +
                                          form + R"("},
             "_meshRenderer": {"ref": "ground", "component": "MeshRenderer"}, )" +
                                          fields + R"(}]})");
        object = scene.FindByIdPath("ground");
        return *object->GetComponent<Spline2dMeshGenerator>();
    }

    GeometryScene world;
    std::shared_ptr<Spline2dMeshCustomForm> square = std::make_shared<Spline2dMeshCustomForm>();
    // The scene uses this same form object, so a test can change the point count after loading and
    // watch the generator react.
    std::shared_ptr<Spline2dMeshCircleForm> circle = std::make_shared<Spline2dMeshCircleForm>();
    engine::GameObject* object = nullptr;
};

// One layout to check: the scene to load and the N and F it must come out with. The points and
// fields are std::string because Straight() returns a temporary that the case has to keep.
struct LayoutCase {
    // Also becomes the test's name suffix, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    std::string points;
    std::string fields;
    const char* form;
    size_t polylinePoints;  // N
    size_t formPoints;      // F, the outline closed
};

// GoogleTest finds this through the namespace of LayoutCase and prints the name in failures
// instead of the struct's raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* out) {
    *out << c.name;
}

class Spline2dMeshLayoutTest : public Spline2dMeshGeneratorTest, public ::testing::WithParamInterface<LayoutCase> {};

// Ring 0 stands at polyline point 0, and rings 2j-1 and 2j both stand at point j, which makes 2N-1
// rings. Segment j is the strip between ring 2j and ring 2j+1.
TEST_P(Spline2dMeshLayoutTest, HoldsTwoRingsAPointButOneAtTheStartAndSixIndicesAQuadSlot) {
    const LayoutCase& c = GetParam();
    const Spline2dMesh& mesh = Generator(c.points, c.fields, c.form).GeneratedMesh();
    const size_t f = c.formPoints, n = c.polylinePoints;
    // For the first case, F = 5 and N = 5, this is 5 * 9 = 45 vertices, and the index count below
    // is 6 * 5 * 4 = 120.
    EXPECT_EQ(mesh.vertices.size(), f * (2 * n - 1));
    EXPECT_EQ(mesh.normals.size(), mesh.vertices.size());
    EXPECT_EQ(mesh.uv.size(), mesh.vertices.size());
    // Asserted rather than expected, because the loops below form iterators into the triangles
    // from these counts.
    ASSERT_EQ(mesh.triangles.size(), 6 * f * (n - 1));
    for (size_t j = 0; j + 1 < n; ++j) {
        for (size_t l = 0; l + 1 < f; ++l) {
            // `a` lies on the segment's first ring and `b` opposite it on the second. With f = 5,
            // j = 1 and l = 0 they are 10 and 15, so the quad is the triangles 10, 11, 15 and 15,
            // 11, 16.
            const auto a = static_cast<int32_t>(2 * j * f + l), b = static_cast<int32_t>((2 * j + 1) * f + l);
            const std::vector<int32_t> expected = {a, a + 1, b, b, a + 1, b + 1};
            const auto at = mesh.triangles.begin() + static_cast<ptrdiff_t>(6 * (j * f + l));
            EXPECT_EQ(std::vector<int32_t>(at, at + 6), expected) << "segment " << j << ", outline index " << l;
        }
        // A closed outline of F points has only F-1 sides, yet each segment reserves F quad slots.
        // The last slot stays six zeros: for f = 5 and j = 0 that is indices 24 to 29.
        const auto tail = mesh.triangles.begin() + static_cast<ptrdiff_t>(6 * (j * f + f - 1));
        EXPECT_EQ(std::vector<int32_t>(tail, tail + 6), std::vector<int32_t>(6, 0)) << "segment " << j;
    }
    // The outline's last point repeats its first in position, and each even ring after ring 0 is a
    // copy of the one before. Texture coordinates are compared at outline index 1, since u is 0 at
    // index 0 and would agree trivially there.
    for (size_t ring = 0; ring < 2 * n - 1; ++ring) {
        EXPECT_EQ(mesh.vertices[ring * f + f - 1], mesh.vertices[ring * f]) << "ring " << ring << " closes";
        if (ring % 2 == 0 && ring > 0) {
            EXPECT_EQ(mesh.vertices[ring * f], mesh.vertices[(ring - 1) * f]) << "ring " << ring << " repeats";
            EXPECT_EQ(mesh.uv[ring * f + 1], mesh.uv[(ring - 1) * f + 1]) << "ring " << ring << " repeats";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    ModesAndFlags, Spline2dMeshLayoutTest,
    ::testing::Values(
        LayoutCase{"SquareAlongTwoAnchors", Straight(4), R"("_pointsPerSegment": 5)", "square", 5, 5},
        LayoutCase{"CircleAlongThreeAnchors", R"([{"Position": [0, 0]}, {"Position": [3, 1]}, {"Position": [6, 0]}])",
                   R"("_scale": 0.5)", "circle", 9, 9},
        LayoutCase{"SamplingOfTwoRaisedToThree", Straight(4), R"("_pointsPerSegment": 2)", "square", 3, 5},
        LayoutCase{"FromStart", Straight(10), R"("_mode": "FromStart", "_fromStartLength": 2)", "square", 2, 5},
        LayoutCase{"FromEnd", Straight(10), R"("_mode": "FromEnd", "_fromEndLength": 2)", "circle", 2, 9},
        LayoutCase{"MirroredWithEveryFlag", Straight(4),
                   R"("_mirror": true, "_reverseUv": true, "_rescaleUV": true, "_expandLastPoints": 1,
                      "_useRandomShift": true, "_verticalShift": {"_min": 1, "_max": 2})",
                   "square", 5, 5}),
    [](const auto& info) { return std::string(info.param.name); });

// Outline x becomes z and outline y becomes the distance to the right of travel. The corners used
// here show both signs, so a flipped axis can't pass.
TEST_F(Spline2dMeshGeneratorTest, RingsTurnTheOutlineXAwayFromTheCameraAndItsYToTheRightOfTravel) {
    const Spline2dMesh& mesh = Generator(Straight(4), R"("_scale": 2)").GeneratedMesh();
    // Travelling along +x, right is -y: the square's corner (-1, -1) scaled by 2 lands at z -2, y +2.
    ExpectNear(mesh.vertices[0], {0, 2, -2}, "first corner of ring 0");
    ExpectNear(mesh.vertices[2], {0, -2, 2}, "third corner of ring 0");
    ExpectNear(mesh.normals[0], {0, 0.70710677f, -0.70710677f}, "normals turn with the ring, unscaled");
    ExpectNear(mesh.vertices.back(), {4, 2, -2}, "the last ring closes at the end anchor");
}

// Bisecting (1, 0) and (0, 1) gives the direction (h, h), whose right is (h, -h). A ring that
// followed only the first segment would have its first corner at (4, 1, -1) instead.
TEST_F(Spline2dMeshGeneratorTest, InnerRingsBisectTheSegmentsMeetingThere) {
    // Three anchors with zero handles: straight segments meeting at a right angle in (4, 0).
    const Spline2dMesh& mesh =
        Generator(R"([{"Position": [0, 0]}, {"Position": [4, 0]}, {"Position": [4, 4]}])", R"("_pointsPerSegment": 3)")
            .GeneratedMesh();
    const size_t f = 5;
    // Point j first appears in ring 2j-1, so point 2 is ring 3.
    const size_t cornerRing = 3;  // polyline point 2 is the middle anchor
    const float h = 0.70710677f;
    // Direction (h, h): outline y = -1 goes to -(h, -h).
    ExpectNear(mesh.vertices[cornerRing * f], glm::vec3(4, 0, 0) + glm::vec3(-h, h, -1), "corner ring");
}

// These modes yield two polyline points, so vertex 5, the first corner of ring 1, already lies at
// the far end of the piece.
TEST_F(Spline2dMeshGeneratorTest, SpecialModesBuildAStraightPieceOfTheirLengthAtOneEnd) {
    const Spline2dMesh& start =
        Generator(Straight(10), R"("_mode": "FromStart", "_fromStartLength": 2)").GeneratedMesh();
    ExpectNear(start.vertices[0], {0, 1, -1}, "starts at the first anchor");
    ExpectNear(start.vertices[5], {2, 1, -1}, "two units along the first segment, not at the spline's end");
    const Spline2dMesh& end = Generator(Straight(10), R"("_mode": "FromEnd", "_fromEndLength": 2)").GeneratedMesh();
    ExpectNear(end.vertices[0], {8, 1, -1}, "two units before the last anchor");
    ExpectNear(end.vertices[5], {10, 1, -1}, "ends at the last anchor");
}

// The unchanged mesh would start at (0, 1, -1). Mirroring moves that corner to the end anchor and
// flips its y because the right-hand side changes with the direction of travel; expanding by 1
// moves only x.
TEST_F(Spline2dMeshGeneratorTest, MirroringRunsFromTheEndAndExpandingPushesBothEndsOut) {
    const Spline2dMesh& mirrored = Generator(Straight(4), R"("_mirror": true)").GeneratedMesh();
    ExpectNear(mirrored.vertices[0], {4, -1, -1}, "travelling along -x, right is +y");
    const Spline2dMesh& expanded = Generator(Straight(4), R"("_expandLastPoints": 1)").GeneratedMesh();
    ExpectNear(expanded.vertices[0], {-1, 1, -1}, "start pushed back along the first segment");
    ExpectNear(expanded.vertices.back(), {5, 1, -1}, "end pushed on along the last segment");
}

// By default u is the share of the perimeter, 2 / 8 = 0.25 after the first side, and v the
// distance along the spline. With _rescaleUV u is the plain outline length, 2 and 8; _reverseUv
// swaps the ends of v; _scale changes neither.
TEST_F(Spline2dMeshGeneratorTest, TextureCoordinatesRunAroundTheOutlineAndAlongTheSpline) {
    struct Case {
        const char* fields;
        float secondU, closingU, firstV, lastV;
    };
    // The square's perimeter is 8, its first side 2; the spline is 4 long.
    for (const Case& c :
         {Case{R"("_scale": 3)", 0.25f, 1.0f, 0.0f, 4.0f}, Case{R"("_rescaleUV": true)", 2.0f, 8.0f, 0.0f, 4.0f},
          Case{R"("_reverseUv": true)", 0.25f, 1.0f, 4.0f, 0.0f}}) {
        const Spline2dMesh& mesh = Generator(Straight(4), c.fields).GeneratedMesh();
        EXPECT_FLOAT_EQ(mesh.uv[0].x, 0.0f) << c.fields;
        EXPECT_FLOAT_EQ(mesh.uv[1].x, c.secondU) << c.fields;
        EXPECT_FLOAT_EQ(mesh.uv[4].x, c.closingU) << c.fields;
        EXPECT_NEAR(mesh.uv[0].y, c.firstV, 1e-4f) << c.fields;
        EXPECT_NEAR(mesh.uv.back().y, c.lastV, 1e-4f) << c.fields;
    }
}

// Equal minimum and maximum leave the random draw a single outcome, so the result can be stated
// exactly.
TEST_F(Spline2dMeshGeneratorTest, RandomShiftScalesXByTheHorizontalAndYByTheVerticalRange) {
    const Spline2dMesh& mesh = Generator(Straight(4), R"("_useRandomShift": true,
        "_horizontalShift": {"_min": 2, "_max": 2}, "_verticalShift": {"_min": 3, "_max": 3})")
                                   .GeneratedMesh();
    ExpectNear(mesh.vertices[0], {0, 3, -2}, "corner (-1, -1) shifted to (-2, -3)");
}

// The circle's points are 45 degrees apart and ring 0 comes first, so colours 6 and 2 belong to
// the top and underside of the first ring. White light and black shade make the red channel read
// directly as the amount of light.
TEST_F(Spline2dMeshGeneratorTest, DrawnMeshIsLighterWhereNormalsFaceUpAndPaintsFarSidesFirst) {
    Generator(Straight(4), R"("_lightColor": [1, 1, 1, 1], "_shadeColor": [0, 0, 0, 1])", "circle");
    const engine::Mesh& drawn = object->GetComponent<engine::MeshFilter>()->mesh();
    const Spline2dMesh& generated = object->GetComponent<Spline2dMeshGenerator>()->GeneratedMesh();
    ASSERT_EQ(drawn.colors.size(), drawn.vertices.size());
    EXPECT_EQ(drawn.Problem(), std::string()) << "drawable";
    // Travelling along +x, circle point 6 (angle 270 degrees) faces up, point 2 (90 degrees) down.
    EXPECT_GT(drawn.colors[6].r, 0.99f);
    EXPECT_LT(drawn.colors[2].r, 0.01f);
    EXPECT_NEAR(drawn.colors[0].r, 0.5f, 1e-4f) << "facing the camera: half way";
    ASSERT_FALSE(drawn.triangles.empty());
    // The sum of the corners' z is three times their mean, which is enough for ordering. Larger z
    // is farther from the camera, so the sums may not rise from one triangle to the next.
    auto depth = [&](size_t t) {
        return drawn.vertices[static_cast<size_t>(drawn.triangles[t])].z +
               drawn.vertices[static_cast<size_t>(drawn.triangles[t + 1])].z +
               drawn.vertices[static_cast<size_t>(drawn.triangles[t + 2])].z;
    };
    for (size_t t = 3; t < drawn.triangles.size(); t += 3) {
        ASSERT_GE(depth(t - 3), depth(t)) << "triangle " << t / 3 << " is drawn after a nearer one";
    }
    // The generated mesh has 6 * 9 * 4 = 216 indices here, 24 of them in the zeroed slots that
    // close each segment.
    EXPECT_LT(drawn.triangles.size(), generated.triangles.size()) << "the unused, empty index slots are left out";
}

// Moving an anchor only edits the data; it is SmoothTangents that makes a listening generator
// rebuild. The x of the last vertex tells which end anchor the mesh was built from.
TEST_F(Spline2dMeshGeneratorTest, RebuildsWhenTheSplineIsSmoothedOrTheFormChangesButNotWhenAPointMoves) {
    Spline2dMeshGenerator& generator = Generator(Straight(4), R"("_scale": 1)", "circle");
    Spline2dController& spline = *object->GetComponent<Spline2dController>();
    EXPECT_EQ(generator.GeneratedMesh().vertices.size(), 9u * 9u);

    spline.SetPointLocal(1, {8, 0});
    EXPECT_FLOAT_EQ(generator.GeneratedMesh().vertices.back().x, 4.0f) << "a moved anchor alone rebuilds nothing";
    spline.SmoothTangents();
    EXPECT_FLOAT_EQ(generator.GeneratedMesh().vertices.back().x, 8.0f);

    // Four points and the closing one make F = 5, while the nine rings stay as they were. The form
    // change rebuilds by itself, with no call on the spline.
    circle->SetPointsCount(4);
    EXPECT_EQ(generator.GeneratedMesh().vertices.size(), 5u * 9u);

    // The anchor goes to x = 2 and the spline is smoothed, which would rebuild an enabled
    // generator; x staying at 8 shows that this one no longer reacts.
    generator.SetEnabled(false);
    spline.SetPointLocal(1, {2, 0});
    spline.SmoothTangents();
    EXPECT_FLOAT_EQ(generator.GeneratedMesh().vertices.back().x, 8.0f) << "a disabled generator stops listening";
}

// The object has a spline, a form and an assigned filter, so the missing renderer is what keeps
// both the generated and the drawn mesh empty.
TEST_F(Spline2dMeshGeneratorTest, WithoutARendererNothingIsGenerated) {
    engine::Scene& scene = world.Load(R"({"id": "ground", "components": [
        {"type": "Spline2dController", "_points": [{"Position": [0, 0]}, {"Position": [4, 0]}]},
        {"type": "MeshFilter"}, {"type": "Spline2dMeshGenerator", "_meshForm": {"asset": "square"},
         "_meshFilter": {"ref": "ground", "component": "MeshFilter"}}]})");
    engine::GameObject* ground = scene.FindByIdPath("ground");
    EXPECT_TRUE(ground->GetComponent<Spline2dMeshGenerator>()->GeneratedMesh().vertices.empty());
    EXPECT_TRUE(ground->GetComponent<engine::MeshFilter>()->mesh().vertices.empty());
}

}  // namespace
}  // namespace clamber
