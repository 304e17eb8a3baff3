/*
 * Answers the layout pass with the gathered size that the axis's fit mode selects.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/data/FieldBinder.h"

namespace engine {

void ContentSizeFitter::Bind(FieldBinder& binder) {
    binder.Field("_horizontalFit", _horizontalFit);
    binder.Field("_verticalFit", _verticalFit);
}

float ContentSizeFitter::ControlledSize(int axis, const LayoutSizes& sizes) {
    switch (axis == 0 ? _horizontalFit : _verticalFit) {
        case FitMode::MinSize:
            return sizes.min;
        case FitMode::PreferredSize:
            return sizes.preferred;
        case FitMode::Unconstrained:
            break;
    }
    // Negative tells CanvasLayout::Place to keep the size from the anchors.
    return -1;
}

}  // namespace engine
