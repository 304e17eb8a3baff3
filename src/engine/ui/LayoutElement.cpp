/*
 * Loads a UI object's optional size overrides and lays the ones that are set over sizes worked out
 * elsewhere, leaving the rest as they came in.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/data/FieldBinder.h"

namespace engine {

void LayoutElement::Bind(FieldBinder& binder) {
    binder.Field("_ignoreLayout", _ignoreLayout);
    binder.Field("_minWidth", _minWidth);
    binder.Field("_minHeight", _minHeight);
    binder.Field("_preferredWidth", _preferredWidth);
    binder.Field("_preferredHeight", _preferredHeight);
    binder.Field("_flexibleWidth", _flexibleWidth);
    binder.Field("_flexibleHeight", _flexibleHeight);
}

void LayoutElement::Override(int axis, LayoutSizes& sizes) const {
    float min = axis == 0 ? _minWidth : _minHeight;
    float preferred = axis == 0 ? _preferredWidth : _preferredHeight;
    float flexible = axis == 0 ? _flexibleWidth : _flexibleHeight;
    // Zero counts as set: a minimum of 0 turns an incoming 80 into 0, while -1 keeps the 80.
    if (min >= 0) {
        sizes.min = min;
    }
    if (preferred >= 0) {
        sizes.preferred = preferred;
    }
    if (flexible >= 0) {
        sizes.flexible = flexible;
    }
}

}  // namespace engine
