/*
 * Passes a popup's initialisation, showing and hiding on to its animated panel, and its sorting
 * order on to its canvas. Both pointers are used directly, so they must be bound before any of
 * these calls.
 */
#include "ui/framework/ABasePopup.h"

#include "engine/data/FieldBinder.h"
#include "engine/ui/Canvas.h"

namespace clamber {

void ABasePopup::Bind(engine::FieldBinder& binder) {
    binder.Field("_canvas", _canvas);
    binder.Field("_animatedUIPanel", _animatedUIPanel);
}

int32_t ABasePopup::CanvasOrder() const {
    // Read from the canvas each time, so an order set on it elsewhere is seen here too.
    return _canvas->sortingOrder();
}

void ABasePopup::SetCanvasOrder(int32_t value) {
    _canvas->SetSortingOrder(value);
}

// A second initialisation is caught by the panel.
engine::Task<> ABasePopup::InitializeAsync() {
    _animatedUIPanel->Initialize();
    co_return;
}

engine::Task<> ABasePopup::Show() {
    co_await _animatedUIPanel->Show();
}

engine::Task<> ABasePopup::Hide() {
    co_await _animatedUIPanel->Hide();
}

}  // namespace clamber
