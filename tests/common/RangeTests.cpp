/*
 * Checks that integer and float ranges draw only values between their two ends, and that seeding
 * the shared engine generator makes the draws repeat. Each test seeds the generator before its
 * first draw, so its samples do not depend on what ran earlier.
 */
#include <gtest/gtest.h>

#include <set>

#include "common/FloatRange.h"
#include "common/IntRange.h"
#include "common/RandomHelp.h"

namespace clamber {
namespace {

TEST(RangeTest, IntRangesReachBothEndsAndNothingOutside) {
    engine::Random::InitState(7);
    for (IntRange range : {IntRange{2, 4}, IntRange{4, 2}, IntRange{-1, -1}}) {
        std::set<int32_t> seen;
        for (int i = 0; i < 300; ++i) {
            seen.insert(range.Randomized());
        }
        std::set<int32_t> expected;
        // The ends may come in either order: {4, 2} expects {2, 3, 4} just as {2, 4} does, and
        // {-1, -1} expects only {-1}.
        for (int32_t v = std::min(range._min, range._max); v <= std::max(range._min, range._max); ++v) {
            expected.insert(v);
        }
        EXPECT_EQ(seen, expected) << range._min << ".." << range._max;
    }
}

TEST(RangeTest, FloatRangesStayWithinTheirEnds) {
    engine::Random::InitState(7);
    FloatRange range{1.5f, 2.5f};
    for (int i = 0; i < 1000; ++i) {
        float v = range.Randomized();
        ASSERT_GE(v, 1.5f);
        ASSERT_LE(v, 2.5f);
    }
    EXPECT_FLOAT_EQ((FloatRange{3.0f, 3.0f}).Randomized(), 3.0f);
    EXPECT_FLOAT_EQ(range.Min(), 1.5f);
    std::set<float> signs;
    for (int i = 0; i < 200; ++i) {
        float v = range.RandomizedRandomSign();
        ASSERT_TRUE((v >= 1.5f && v <= 2.5f) || (v >= -2.5f && v <= -1.5f)) << v;
        signs.insert(v > 0 ? 1.0f : -1.0f);
    }
    EXPECT_EQ(signs.size(), 2u);
}

TEST(RangeTest, ASeededGeneratorRepeatsTheDraws) {
    auto draw = [] {
        engine::Random::InitState(42);
        std::vector<float> values;
        for (int i = 0; i < 5; ++i) {
            values.push_back((FloatRange{0.0f, 10.0f}).Randomized());
            // Sign draws are mixed in with the float draws, so both must take from the seeded
            // generator for the two lists to match.
            values.push_back(static_cast<float>(RandomHelp::Sign()));
        }
        return values;
    };
    EXPECT_EQ(draw(), draw());
}

}  // namespace
}  // namespace clamber
