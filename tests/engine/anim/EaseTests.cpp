/*
 * Checks the ease functions by value: where each begins and ends, known points along several
 * curves, and the back eases leaving the 0…1 range on the way.
 */
#include <gtest/gtest.h>

#include "engine/anim/Ease.h"

namespace engine {
namespace {

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Walking the enum's name table covers a newly listed ease without a change here.
    for (const EnumName& ease : EnumNames(Ease{})) {
        auto e = static_cast<Ease>(ease.value);
        EXPECT_NEAR(Evaluate(e, 0.0f), 0.0f, 1e-5f) << ease.name;
        EXPECT_NEAR(Evaluate(e, 1.0f), 1.0f, 1e-5f) << ease.name;
        // Progress outside 0…1 is held at the ends.
        EXPECT_NEAR(Evaluate(e, 2.0f), 1.0f, 1e-5f) << ease.name;
    }
}

TEST(EaseTest, CurvesHaveTheirUsualShape) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // OutQuad at 0.5 is 1 - 0.5² = 0.75. OutBounce first touches the end value at 1 / 2.75, since
    // 2.75² × (1 / 2.75)² = 1.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},       {Ease::InQuad, 0.5f, 0.25f},   {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.5f, 0.5f}, {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},   {Ease::InOutSine, 0.5f, 0.5f}, {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4f) << EnumToString(c.ease) << " at " << c.t;
    }
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f) << "InBack pulls back first";
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f) << "OutBack overshoots";
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

}  // namespace
}  // namespace engine
