/*
 * Feeds broken JSON to the loader and checks that the error names the place and the problem. Scene
 * components go through GeometryScene, which wraps them in one object called "ground", while mesh
 * forms are loaded as data assets through ExpectAssetErrors. In both tests a document that loads
 * without an error counts as a failure.
 */
#include <cstdio>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/data/LoadError.h"
#include "engine/data/SceneLoader.h"
#include "level/geometry/GeometryScene.h"

namespace clamber {
namespace {

// The components text is pasted into a JSON array, so it may hold several components separated by
// commas. The mesh generator and collider cases use this to supply the controller first, so that
// the point count is what fails.
struct BrokenFile {
    const char* components;
    const char* message;  // after "scene.json: ground: "
};

TEST(GeometryLoadErrorTest, BrokenSplinesAndSettingsAreRefusedNamingTheFieldAndTheProblem) {
    // Two different checks catch large numbers. 3e38 still fits a float and is refused by the
    // limit of 1000000 units, with the point's index in the message. 1e39 is above the float
    // maximum of about 3.4e38, so reading the number fails and the error gives the JSON path
    // instead.
    const BrokenFile cases[] = {
        {R"({"type": "Spline2dController"})", "Spline2dController._points: must be set"},
        {R"({"type": "Spline2dController", "_points": [{"Position": [1, 2]}]})",
         "Spline2dController._points: a spline needs at least 2 points, found 1"},
        {R"({"type": "Spline2dController", "_points": [{"Position": [0, 0]}, {"Position": [2e6, 0]}]})",
         "Spline2dController._points: point 1: Position reaches beyond 1000000 units or is not a number"},
        {R"({"type": "Spline2dController", "_points": [{"Position": [0, 0], "RightTangent": [0, 3e38]},
             {"Position": [1, 0]}]})",
         "Spline2dController._points: point 0: RightTangent reaches beyond 1000000 units or is not a number"},
        {R"({"type": "Spline2dController", "_points": [{"Position": [0, 0]}, {"Position": [1e39, 0]}]})",
         "Spline2dController._points[1].Position: expected a number, found one out of range"},
        {R"({"type": "Spline2dMeshGenerator"})", "Spline2dMeshGenerator: needs a Spline2dController"},
        {R"({"type": "Spline2dController", "_points": [{"Position": [0, 0]}, {"Position": [1, 0]}]},
            {"type": "Spline2dMeshGenerator", "_pointsPerSegment": 5000})",
         "Spline2dMeshGenerator._pointsPerSegment: at most 1000, found 5000"},
        {R"({"type": "Spline2dController", "_points": [{"Position": [0, 0]}, {"Position": [1, 0]}]},
            {"type": "Spline2dToCollider", "_pointsPerSegment": 1})",
         "Spline2dToCollider._pointsPerSegment: should be 2 to 1000, found 1"},
    };
    for (const BrokenFile& c : cases) {
        // A fresh world for each case keeps anything left by a failed load out of the next one.
        GeometryScene world;
        try {
            // The scene is loaded but not run, so the error has to come from loading itself.
            world.LoadOnly(std::string(R"({"id": "ground", "components": [)") + c.components + "]}");
            ADD_FAILURE() << "loaded: " << c.components;
        } catch (const engine::LoadError& error) {
            std::string what = error.what();
            EXPECT_NE(what.find(std::string("scene.json: ground: ") + c.message), std::string::npos) << what;
        }
    }
}

TEST(GeometryLoadErrorTest, FormsWithoutANormalForEveryPointOrWithTooManyPointsAreRefused) {
    // Normals that are present but too few are reported on the _normals field. When the field is
    // left out, the error stands on the component and names _normals in its text.
    const AssetErrorCase cases[] = {
        {R"({"type": "Spline2dMeshCustomForm", "_points": [[0, 0], [1, 0], [1, 1], [0, 1]],
             "_normals": [[0, 1], [0, 1], [0, 1]]})",
         "form.json: Spline2dMeshCustomForm._normals: 3 normals for 4 points, one for each point"},
        {R"({"type": "Spline2dMeshCustomForm", "_points": [[0, 0], [1, 0], [1, 1]]})",
         "form.json: Spline2dMeshCustomForm: _normals: 0 normals for 3 points, one for each point"},
        {R"({"type": "Spline2dMeshCircleForm", "_pointsCount": 100000})",
         "form.json: Spline2dMeshCircleForm._pointsCount: at most 4096 points, found 100000"},
    };
    ExpectAssetErrors("form.json", cases);
}

}  // namespace
}  // namespace clamber
