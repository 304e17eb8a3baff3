/*
 * Pins down the vector helpers with small cases that can be worked out by hand, and above all
 * their edges: zero vectors, points beyond a segment's end and steps longer than the way left.
 * Results that depend on trigonometry are compared within a tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/MathHelp.h"

namespace clamber {
namespace {

struct TurnCase {
    glm::vec2 v;
    float angle;
    glm::vec2 expected;
};

TEST(MathHelpTest, RotateClockWiseTurnsByDegrees) {
    // With y up, a positive angle turns clockwise: (0, 1) by 90 degrees points along (1, 0), and
    // -90 gives (-1, 0). Length is kept, as the case of (2, 0) by 45 shows.
    for (TurnCase c : {TurnCase{{0, 1}, 90, {1, 0}}, TurnCase{{0, 1}, -90, {-1, 0}}, TurnCase{{1, 0}, 90, {0, -1}},
                       TurnCase{{-1, 0}, 90, {0, 1}}, TurnCase{{2, 0}, 45, {std::sqrt(2.0f), -std::sqrt(2.0f)}},
                       TurnCase{{1, 2}, 360, {1, 2}}}) {
        glm::vec2 r = MathHelp::RotateClockWise(c.v, c.angle);
        EXPECT_NEAR(r.x, c.expected.x, 1e-5f) << c.v.x << "," << c.v.y << " by " << c.angle;
        EXPECT_NEAR(r.y, c.expected.y, 1e-5f) << c.v.x << "," << c.v.y << " by " << c.angle;
    }
}

TEST(MathHelpTest, AngleBetweenIsUnclampedSoDegenerateInputsGiveNaN) {
    EXPECT_NEAR(MathHelp::AngleBetween({0, -1}, {0, -1}), 0.0f, 1e-3f);
    EXPECT_NEAR(MathHelp::AngleBetween({0, -1}, {1, 0}), 90.0f, 1e-4f);
    EXPECT_NEAR(MathHelp::AngleBetween({1, 0}, {-3, 0}), 180.0f, 1e-3f);
    EXPECT_NEAR(MathHelp::AngleBetween({1, 0}, {1, 1}), 45.0f, 1e-4f);
    // A zero vector has no direction, so the angle is NaN and not 0. Code that compares it with a
    // limit takes neither the "below" nor the "above" branch.
    float degenerate = MathHelp::AngleBetween({0, 0}, {0, 1});
    EXPECT_TRUE(std::isnan(degenerate));
    EXPECT_FALSE(degenerate < 70.0f) << "NaN fails both comparisons";
    EXPECT_FALSE(degenerate > 70.0f);
}

TEST(MathHelpTest, RotationTo2DIsInZeroTo360) {
    EXPECT_FLOAT_EQ(MathHelp::RotationTo2D({1, 0}), 0.0f);
    EXPECT_NEAR(MathHelp::RotationTo2D({0, 1}), 90.0f, 1e-4f);
    // Straight down is 270, not -90.
    EXPECT_NEAR(MathHelp::RotationTo2D({0, -1}), 270.0f, 1e-4f);
    EXPECT_NEAR(MathHelp::RotationTo2D({-1, -1}), 225.0f, 1e-4f);
}

TEST(MathHelpTest, ProjectionAndDistanceToASegment) {
    EXPECT_EQ(MathHelp::ProjectionOnRay({3, 4}, {1, 0}, {2, 0}), glm::vec2(3, 0)) << "any direction length";
    // The foot within the segment: straight distance; beyond it: to the nearer end.
    EXPECT_FLOAT_EQ(MathHelp::DistanceToLine({1, 2}, {0, 0}, {4, 0}), 2.0f);
    // The point lies 3 beyond the end (4, 0) and 4 above it, so the distance is 5; the line's
    // endless extension would give 4.
    EXPECT_FLOAT_EQ(MathHelp::DistanceToLine({7, 4}, {0, 0}, {4, 0}), 5.0f);
    EXPECT_FLOAT_EQ(MathHelp::DistanceToLine({-3, -4}, {0, 0}, {4, 0}), 5.0f);
    EXPECT_FLOAT_EQ(MathHelp::DistanceToLine({3, 1}, {0, 5}, {0, 0}), 3.0f) << "vertical segment";
}

TEST(MathHelpTest, MoveTowardsLandsOnTheTargetWithinReach) {
    // The target is 5 away, so a reach of 10 stops on it without overshooting; a reach of 1 goes a
    // fifth of the way, to (0.6, 0.8).
    EXPECT_EQ(MathHelp::MoveTowards(glm::vec2(0, 0), glm::vec2(3, 4), 10.0f), glm::vec2(3, 4));
    EXPECT_EQ(MathHelp::MoveTowards(glm::vec2(0, 0), glm::vec2(3, 4), 1.0f), glm::vec2(0.6f, 0.8f));
    EXPECT_EQ(MathHelp::MoveTowards(glm::vec2(0, 0), glm::vec2(3, 4), 0.0f), glm::vec2(0, 0)) << "no step, no move";
    // Start and target coincide, so there is no direction to divide by, and the point must come
    // back unchanged.
    EXPECT_EQ(MathHelp::MoveTowards(glm::vec2(1, 1), glm::vec2(1, 1), 0.0f), glm::vec2(1, 1));
    EXPECT_FLOAT_EQ(MathHelp::MoveTowards(0.0f, 5.0f, 2.0f), 2.0f);
    EXPECT_FLOAT_EQ(MathHelp::MoveTowards(0.0f, -5.0f, 2.0f), -2.0f);
    EXPECT_FLOAT_EQ(MathHelp::MoveTowards(4.0f, 5.0f, 2.0f), 5.0f);
    EXPECT_EQ(MathHelp::Normalized({1e-6f, 0}), glm::vec2(0.0f)) << "too short to have a direction";
}

}  // namespace
}  // namespace clamber
