/*
 * Builds bands of a given width beside a polyline and checks which side they lie on, how corners
 * are joined and what happens to hairpins and lone points.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "level/geometry/EdgeSurfaceMesh.h"

namespace clamber {
namespace {

TEST(EdgeSurfaceMeshTest, BandRunsAlongTheLeftSideWithMitredJoints) {
    // A floor running right, then up a wall: the band lies below the floor and right of the wall.
    engine::Mesh mesh =
        EdgeSurfaceMesh::BuildBand({{-2, 0}, {0, 0}, {0, 2}}, -1.0f, engine::Color::White(), engine::Color::Black());
    // Each line point yields two vertices, with the offset one at the odd index. Two segments of
    // two triangles make 12 indices.
    ASSERT_EQ(mesh.vertices.size(), 6u);
    ASSERT_EQ(mesh.triangles.size(), 12u);
    EXPECT_STREQ(mesh.Problem(), "");
    EXPECT_NEAR(mesh.vertices[1].y, -1.0f, 1e-5f) << "below the floor's start";
    EXPECT_NEAR(mesh.vertices[3].x, 1.0f, 1e-5f) << "the corner's mitre reaches both sides";
    EXPECT_NEAR(mesh.vertices[3].y, -1.0f, 1e-5f);
    EXPECT_NEAR(mesh.vertices[5].x, 1.0f, 1e-5f) << "right of the wall's top";

    engine::Mesh spike =
        EdgeSurfaceMesh::BuildBand({{0, 0}, {5, 0}, {0, 0.1f}}, 1.0f, engine::Color::White(), engine::Color::Black());
    // The segments meet at about 0.02 radians, so a full mitre would reach roughly 1 / sin(0.01) =
    // 100 units. The limit is twice the width.
    EXPECT_LE(glm::length(glm::vec2(spike.vertices[3]) - glm::vec2(5, 0)), 2.0f + 1e-4f) << "a hairpin is cut back";
    EXPECT_TRUE(
        EdgeSurfaceMesh::BuildBand({{1, 1}}, 1.0f, engine::Color::White(), engine::Color::Black()).vertices.empty());
}

}  // namespace
}  // namespace clamber
