/*
 * Gives a canvas one of two sorting orders taken from a settings asset. Both fields must be bound
 * first. The order is read at each call, so a changed asset takes effect only at the next call.
 */
#include "ui/framework/CanvasForegroundBackgroundController.h"

#include "engine/data/FieldBinder.h"
#include "engine/ui/Canvas.h"

namespace clamber {

void CanvasForegroundBackgroundController::Bind(engine::FieldBinder& binder) {
    binder.Field("_settings", _settings);
    binder.Field("_canvas", _canvas);
}

void CanvasForegroundBackgroundController::SetForeground() {
    _canvas->SetSortingOrder(_settings->ForegroundSortingOrder());
}

void CanvasForegroundBackgroundController::SetBackground() {
    _canvas->SetSortingOrder(_settings->BackgroundSortingOrder());
}

}  // namespace clamber
