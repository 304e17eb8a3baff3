/*
 * Checks the size a fitter gives an axis for each fit mode: a negative answer means it leaves the
 * axis alone.
 */
#include <gtest/gtest.h>

#include "ui/framework/CustomContentSizeFitter.h"

namespace clamber {
namespace {

TEST(CustomContentSizeFitterTest, FittedAxesTakeThePreferredSizePlusTheOffset) {
    struct Case {
        EFitMode mode;
        float expected;
    };
    const Case cases[] = {
        {EFitMode::Unconstrained, -1},  // left alone
        {EFitMode::MinSize, 350},       // the preferred size, not the minimum
        {EFitMode::PreferredSize, 350},
    };
    // No offset is set here, so 350 is the preferred 150 plus a default of 200; built on the
    // minimum it would be 240.
    engine::LayoutSizes content;
    content.min = 40;
    content.preferred = 150;
    for (const Case& c : cases) {
        CustomContentSizeFitter fitter;
        fitter.SetVerticalFit(c.mode);
        EXPECT_FLOAT_EQ(fitter.ControlledSize(1, content), c.expected) << static_cast<int>(c.mode);
        EXPECT_LT(fitter.ControlledSize(0, content), 0) << "the other axis stays unconstrained";
    }
}

}  // namespace
}  // namespace clamber
