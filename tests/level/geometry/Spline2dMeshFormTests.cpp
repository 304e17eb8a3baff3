/*
 * Checks the two cross-section forms used for spline meshes, a generated circle and an editable
 * custom outline. Both offer points with a normal for each and notify on change, and both hold to
 * a minimum of three points: the circle raises its count, the custom form resets itself or refuses
 * a removal.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "level/geometry/Spline2dMeshCircleForm.h"
#include "level/geometry/Spline2dMeshCustomForm.h"

namespace clamber {
namespace {

TEST(Spline2dMeshFormTest, CircleRunsCounterClockwiseFromPlusXWithOutwardNormals) {
    Spline2dMeshCircleForm circle;
    int updates = 0;
    engine::Disposable subscription = circle.OnUpdated().Subscribe([&](const engine::Unit&) { ++updates; });
    circle.SetPointsCount(2);
    EXPECT_EQ(updates, 1);
    ASSERT_EQ(circle.GetForm().size(), 3u) << "raised to three points";
    circle.SetPointsCount(4);
    const auto& form = circle.GetForm();
    // With four points, index i stands at i * 90 degrees on the unit circle, so point 1 is (0, 1)
    // and normal 2 is (-1, 0).
    EXPECT_NEAR(form[1].x, 0.0f, 1e-6f);
    EXPECT_NEAR(form[1].y, 1.0f, 1e-6f);
    EXPECT_NEAR(circle.GetNormals()[2].x, -1.0f, 1e-6f);
    subscription.Dispose();
}

TEST(Spline2dMeshFormTest, CustomFormTooSmallToUseResetsToTheSquareAndNotifies) {
    Spline2dMeshCustomForm form;
    int updates = 0;
    engine::Disposable subscription = form.OnUpdated().Subscribe([&](const engine::Unit&) { ++updates; });
    // A new form has too few points, and this first read triggers the reset. The subscription has
    // to come before it to see the notification.
    ASSERT_EQ(form.GetForm().size(), 4u);
    EXPECT_EQ(form.GetForm()[0], glm::vec2(-1, -1));
    EXPECT_EQ(form.GetNormals()[2], glm::vec2(0.70710677f, 0.70710677f));
    EXPECT_EQ(updates, 1) << "reset once; the square is then used as it is";
    subscription.Dispose();
}

TEST(Spline2dMeshFormTest, CustomFormEditsKeepANormalPerPointAndAtLeastThreePoints) {
    Spline2dMeshCustomForm form;
    // The addition works on the default square, so the result has five points. A point put at
    // index 0 lies between the last and the first corner, and its normal is the normalised sum of
    // theirs.
    form.AddPoint(0, {-2, 0});
    ASSERT_EQ(form.GetForm().size(), 5u);
    EXPECT_EQ(form.GetForm()[0], glm::vec2(-2, 0));
    // Between the last corner's (-h, h) and the first's (-h, -h): straight along -x.
    EXPECT_NEAR(form.GetNormals()[0].x, -1.0f, 1e-5f);
    EXPECT_NEAR(form.GetNormals()[0].y, 0.0f, 1e-5f);

    form.SetNormal(1, {0, 0});
    EXPECT_EQ(form.GetNormals()[1], glm::vec2(0, 1)) << "a zero normal is stored as up";
    form.SetNormal(1, {3, 4});
    // Normals are stored at unit length: (3, 4) has length 5 and becomes (0.6, 0.8).
    EXPECT_EQ(form.GetNormals()[1], glm::vec2(0.6f, 0.8f));

    // Five points go down to four, then three, and the third removal is refused.
    EXPECT_TRUE(form.RemovePoint(0));
    EXPECT_TRUE(form.RemovePoint(0));
    EXPECT_FALSE(form.RemovePoint(0)) << "three points stay";
    EXPECT_EQ(form.GetForm().size(), 3u);
    EXPECT_EQ(form.GetNormals().size(), 3u);
}

}  // namespace
}  // namespace clamber
