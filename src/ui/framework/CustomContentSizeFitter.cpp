/*
 * Works out the size of each axis separately for the layout, returning -1 for an axis that is not
 * fitted.
 */
#include "ui/framework/CustomContentSizeFitter.h"

#include "engine/data/FieldBinder.h"

namespace clamber {

void CustomContentSizeFitter::Bind(engine::FieldBinder& binder) {
    binder.Field("m_HorizontalFit", m_HorizontalFit);
    binder.Field("m_VerticalFit", m_VerticalFit);
    binder.Field("offset", offset);
}

float CustomContentSizeFitter::ControlledSize(int axis, const engine::LayoutSizes& sizes) {
    if ((axis == 0 ? m_HorizontalFit : m_VerticalFit) == EFitMode::Unconstrained) {
        return -1;
    }
    // With the default offset of 200, a preferred size of 300 gives 500.
    return sizes.preferred + offset;
}

}  // namespace clamber
