/*
 * Runs a screen's life cycle on top of its animated panel and publishes whether it is on screen as
 * a reactive property. InitializeAsync must run exactly once before Show, Hide or OnScreen. The
 * property turns true only after a show has finished, but false as soon as a hide is asked for.
 */
#include "ui/framework/ABaseScreen.h"

#include "engine/core/GameError.h"
#include "engine/data/FieldBinder.h"

namespace clamber {

void ABaseScreen::Bind(engine::FieldBinder& binder) {
    binder.Field("_animatedUiPanel", _animatedUiPanel);
}

engine::Task<> ABaseScreen::InitializeAsync() {
    if (_initialized) {
        throw engine::GameError("Already initialized");
    }
    _animatedUiPanel->Initialize();
    _initialized = true;
    _onScreen = std::make_unique<engine::ReactiveProperty<bool>>(false);
    co_return;
}

engine::Task<> ABaseScreen::Show(bool instantly) {
    RequireInitialized();
    // Show takes number 1; a Hide during its animation raises _requests to 2, so the resumed show
    // finds 1 != 2 and leaves the property false.
    const uint64_t request = ++_requests;
    co_await _animatedUiPanel->Show(instantly);
    // A hide asked for meanwhile finished this show at once, and it decides.
    if (request == _requests) {
        _onScreen->SetValue(true);
    }
}

engine::Task<> ABaseScreen::Hide(bool instantly) {
    RequireInitialized();
    ++_requests;
    _onScreen->SetValue(false);
    co_await _animatedUiPanel->Hide(instantly);
}

const engine::IReadOnlyReactiveProperty<bool>& ABaseScreen::OnScreen() const {
    RequireInitialized();
    return *_onScreen;
}

void ABaseScreen::RequireInitialized() const {
    if (!_initialized) {
        throw engine::GameError("Not initialized");
    }
}

}  // namespace clamber
