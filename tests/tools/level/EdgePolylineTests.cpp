#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <glm/trigonometric.hpp>

#include "EdgePolyline.h"

namespace clamber::test {
namespace {

constexpr float kMinTurn = 30.0f * std::numbers::pi_v<float> / 180.0f;

// A quarter of a circle of `radius` in `segments` equal edges, from (0, -radius) turning left up to (radius, 0),
// between a straight approach along +x and a straight way on along +y.
std::vector<glm::vec2> RoundedCorner(float radius, int segments) {
    std::vector<glm::vec2> points{{-5, -radius}};
    for (int i = 0; i <= segments; ++i) {
        float angle = -std::numbers::pi_v<float> / 2 + std::numbers::pi_v<float> / 2 * static_cast<float>(i) / segments;
        points.emplace_back(radius * std::cos(angle), radius * std::sin(angle) + 0.0f);
    }
    points.emplace_back(radius, 5);
    return points;
}

struct CrossingCase {
    const char* name;
    std::vector<glm::vec2> points;
    std::vector<std::pair<size_t, size_t>> crossings;
    std::vector<bool> foldsBack;
    friend void PrintTo(const CrossingCase& c, std::ostream* out) { *out << c.name; }
};

const CrossingCase kCrossingCases[] = {
    {"ZigZag", {{0, 0}, {1, 1}, {2, 0}, {3, 1}}, {}, {}},
    {"BowTie", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, {{0, 2}}, {false}},
    {"TouchingAnEarlierPoint", {{0, 0}, {2, 0}, {2, 2}, {1, 0}}, {{0, 2}}, {false}},
    {"OverlappingAlongALine", {{0, 0}, {4, 0}, {4, 1}, {3, 0}, {1, 0}}, {{0, 2}, {0, 3}}, {false, false}},
    {"FoldingBack", {{0, 0}, {2, 0}, {1, 0}}, {{0, 1}}, {true}},
    // The shared first and last point of a closed outline is a joint, not a crossing.
    {"ClosedSquare", {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, {}, {}},
    // A point given twice makes a zero-length edge, which is no crossing of its neighbours.
    {"RepeatedPoint", {{0, 0}, {1, 0}, {1, 0}, {2, 1}}, {}, {}},
};

class CrossingTest : public ::testing::TestWithParam<CrossingCase> {};

TEST_P(CrossingTest, FindsEveryPairOfEdgesThatMeetAwayFromTheirSharedPoint) {
    std::vector<EdgePolyline::Crossing> found = EdgePolyline(GetParam().points).Crossings();
    ASSERT_EQ(found.size(), GetParam().crossings.size());
    for (size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].first, GetParam().crossings[i].first);
        EXPECT_EQ(found[i].second, GetParam().crossings[i].second);
        EXPECT_EQ(found[i].foldsBack, GetParam().foldsBack[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, CrossingTest, ::testing::ValuesIn(kCrossingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EdgePolylineTest, ACrossingIsReportedWhereTheEdgesMeet) {
    std::vector<EdgePolyline::Crossing> found = EdgePolyline({{0, 0}, {4, 4}, {4, 0}, {0, 4}}).Crossings();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NEAR(found[0].at.x, 2.0f, 1e-5f);
    EXPECT_NEAR(found[0].at.y, 2.0f, 1e-5f);
}

TEST(EdgePolylineTest, ShortEdgesAreFoundByIndex) {
    EdgePolyline polyline({{0, 0}, {1, 0}, {1.001f, 0}, {2, 0}, {2, 0}});
    EXPECT_EQ(polyline.ShortEdges(0.005f), (std::vector<size_t>{1, 3}));
}

struct CornerCase {
    const char* name;
    std::vector<glm::vec2> points;
    float radius;  // of the one corner found; negative: none
    friend void PrintTo(const CornerCase& c, std::ostream* out) { *out << c.name; }
};

const CornerCase kCornerCases[] = {
    {"StraightLine", {{0, 0}, {1, 0}, {2, 0}, {5, 0}}, -1},
    {"SharpRightAngle", {{0, 0}, {4, 0}, {4, 4}}, 0},
    {"ShallowJoint", {{0, 0}, {4, 0}, {8, 1}}, -1},
    {"TightRounding", RoundedCorner(0.3f, 9), 0.3f},
    {"RoundedAsAdvised", RoundedCorner(0.7f, 9), -1},
    // The movement lab's corners: built to 0.7 with joints of 5° to 19°, at their tightest 0.53.
    {"LabCorner",
     {{8, 0},
      {4.7f, 0},
      {4.486f, 0.019f},
      {4.311f, 0.078f},
      {4.175f, 0.175f},
      {4.078f, 0.311f},
      {4.019f, 0.486f},
      {4, 0.7f},
      {4, 3}},
     -1},
};

class CornerTest : public ::testing::TestWithParam<CornerCase> {};

TEST_P(CornerTest, MeasuresTheRoundingWhereTheCornerIsTightest) {
    std::vector<EdgePolyline::Corner> found = EdgePolyline(GetParam().points).SharpCorners(kMinTurn, 0.5f);
    if (GetParam().radius < 0) {
        EXPECT_TRUE(found.empty()) << "radius " << found[0].radius;
        return;
    }
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NEAR(found[0].radius, GetParam().radius, GetParam().radius * 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, CornerTest, ::testing::ValuesIn(kCornerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EdgePolylineTest, ACornerKnowsWhichSideItsTurnEncloses) {
    // Along +x, then up: the turn encloses the side to the left of the run, above and behind the joint.
    EdgePolyline::Corner left = EdgePolyline({{0, 0}, {4, 0}, {4, 4}}).SharpCorners(kMinTurn, 0.5f).at(0);
    EXPECT_TRUE(left.turnsLeft);
    EXPECT_LT(left.inward.x, 0);
    EXPECT_GT(left.inward.y, 0);
    EdgePolyline::Corner right = EdgePolyline({{4, 4}, {4, 0}, {0, 0}}).SharpCorners(kMinTurn, 0.5f).at(0);
    EXPECT_FALSE(right.turnsLeft);
    EXPECT_NEAR(right.inward.x, left.inward.x, 1e-5f);
    EXPECT_NEAR(right.inward.y, left.inward.y, 1e-5f);
}

TEST(EdgePolylineTest, CornersApartByAStraightStretchAreCountedApart) {
    // A closed square with sharp corners: four corners, one at each of its points.
    EdgePolyline square({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}});
    std::vector<EdgePolyline::Corner> found = square.SharpCorners(kMinTurn, 0.5f);
    ASSERT_EQ(found.size(), 4u);
    for (const EdgePolyline::Corner& corner : found) {
        EXPECT_EQ(corner.radius, 0.0f);
        EXPECT_NEAR(glm::degrees(corner.turn), 90.0f, 1e-3f);
    }
}

TEST(EdgePolylineTest, ARayStopsAtTheFirstEdgeItMeets) {
    EdgePolyline walls({{0, 0}, {0, 4}, {3, 4}, {3, 0}});
    EXPECT_NEAR(walls.RayDistance({1, 1}, {0, 1}), 3.0f, 1e-5f);
    EXPECT_NEAR(walls.RayDistance({1, 1}, {1, 0}), 2.0f, 1e-5f);
    EXPECT_TRUE(std::isinf(walls.RayDistance({1, 1}, {0, -1})));
}

}  // namespace
}  // namespace clamber::test
