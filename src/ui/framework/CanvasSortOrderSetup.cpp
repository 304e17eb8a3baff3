/*
 * Copies the asset's sorting order to the canvas once, on waking, so later changes to the asset do
 * not reach it. If either field is null, the canvas keeps its order.
 */
#include "ui/framework/CanvasSortOrderSetup.h"

#include "engine/data/FieldBinder.h"
#include "engine/ui/Canvas.h"

namespace clamber {

void CanvasSortOrderSetup::Bind(engine::FieldBinder& binder) {
    binder.Field("_params", _params);
    binder.Field("_canvas", _canvas);
}

void CanvasSortOrderSetup::Awake() {
    if (_params != nullptr && _canvas != nullptr) {
        _canvas->SetSortingOrder(_params->SortingOrder());
    }
}

}  // namespace clamber
