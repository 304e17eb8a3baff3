/*
 * Feeds point lists to ConvexHull::Of and compares the corners it keeps with an expected outline,
 * exactly and in order. The table covers orientation, starting point, duplicates, near duplicates
 * and inner points, along with inputs that must yield an empty hull. One parameterized test runs
 * them all, with the case name as the test name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/physics/ConvexHull.h"

namespace engine {
namespace {

using Points = std::vector<glm::vec2>;

std::string Describe(const Points& points) {
    std::ostringstream text;
    for (glm::vec2 p : points) {
        text << "(" << p.x << ", " << p.y << ") ";
    }
    return points.empty() ? "none" : text.str();
}

struct HullCase {
    const char* name;
    Points input;
    Points expected;  // counter-clockwise from the lowest x, then lowest y; empty: no polygon
};

class ConvexHullTest : public ::testing::TestWithParam<HullCase> {};

TEST_P(ConvexHullTest, KeepsTheOutlineCornersCounterClockwise) {
    const HullCase& c = GetParam();
    ConvexHull hull = ConvexHull::Of(c.input);
    // Copied into a vector so that it can be compared with the expected list and described on
    // failure.
    Points corners(hull.Corners().begin(), hull.Corners().end());
    EXPECT_EQ(hull.empty(), c.expected.empty());
    EXPECT_EQ(corners, c.expected) << "got " << Describe(corners) << "; wanted " << Describe(c.expected);
}

// Already in the order a hull is expected to have, counter-clockwise from (0, 0), so it serves
// both as input and as the expected result.
const Points kSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// Corners 0.001 apart weld into the first of them, so (1.001, 0) disappears into (1, 0). The limit
// of eight applies to the points given: the ninth one, (0.5, 1), lies inside the outline and still
// spoils it. In the last case two corners share the lowest x of -1, and the lower one, at y = 0.5,
// comes first.
INSTANTIATE_TEST_SUITE_P(
    Outlines, ConvexHullTest,
    ::testing::Values(
        HullCase{"Empty", {}, {}}, HullCase{"TwoPoints", {{0, 0}, {1, 0}}, {}},
        HullCase{"Collinear", {{0, 0}, {1, 0}, {2, 0}}, {}},
        HullCase{"CollinearUnordered", {{2, 2}, {0, 0}, {1, 1}, {3, 3}}, {}},
        HullCase{"CounterClockwise", kSquare, kSquare},
        HullCase{"ClockwiseIsTurnedRound", {{0, 1}, {1, 1}, {1, 0}, {0, 0}}, kSquare},
        HullCase{"StartsAnywhere", {{1, 1}, {0, 1}, {0, 0}, {1, 0}}, kSquare},
        HullCase{"DuplicateCornersCountOnce", {{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, kSquare},
        HullCase{"CornersCloserThanTheWeldDistanceMerge", {{0, 0}, {1, 0}, {1.001f, 0.0f}, {1, 1}, {0, 1}}, kSquare},
        HullCase{"ThreeCornersThatWeldToTwo", {{0, 0}, {1, 0}, {1.001f, 0.001f}}, {}},
        HullCase{"InnerPointsAndPointsOnEdgesAreDropped",
                 {{0, 0}, {0.5f, 0}, {1, 0}, {1, 1}, {0.5f, 0.5f}, {0, 1}},
                 kSquare},
        HullCase{"ASliverOfNoAreaIsNoPolygon", {{0, 0}, {1, 0}, {0.5f, 1e-6f}}, {}},
        HullCase{"ANonFinitePointSpoilsAll", {{0, 0}, {1, 0}, {NAN, 1}, {0, 1}}, {}},
        HullCase{"MoreThanEightPointsAreTooMany",
                 {{0, 0}, {1, 0}, {2, 0.5f}, {2, 1.5f}, {1, 2}, {0, 2}, {-1, 1.5f}, {-1, 0.5f}, {0.5f, 1}},
                 {}},
        HullCase{"EightCornersStay",
                 {{0, 0}, {1, 0}, {2, 0.5f}, {2, 1.5f}, {1, 2}, {0, 2}, {-1, 1.5f}, {-1, 0.5f}},
                 {{-1, 0.5f}, {0, 0}, {1, 0}, {2, 0.5f}, {2, 1.5f}, {1, 2}, {0, 2}, {-1, 1.5f}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
