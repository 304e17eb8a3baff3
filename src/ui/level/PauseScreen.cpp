/*
 * Exposes four button clicks as separate events and changes nothing in the game itself, so
 * pausing, resuming and leaving are up to the subscribers. Bind must fill the buttons before they
 * are used.
 */
#include "ui/level/PauseScreen.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldBinder.h"
#include "engine/ui/Button.h"

namespace clamber {

void PauseScreen::Bind(engine::FieldBinder& binder) {
    ABaseScreen::Bind(binder);
    binder.Field("_backButton", _backButton);
    binder.Field("_continueButton", _continueButton);
    binder.Field("_restartButton", _restartButton);
    binder.Field("_checkPointButton", _checkPointButton);
}

engine::IObservable<engine::Unit>& PauseScreen::OnBack() {
    return _backButton->OnClick();
}

engine::IObservable<engine::Unit>& PauseScreen::OnContinue() {
    return _continueButton->OnClick();
}

engine::IObservable<engine::Unit>& PauseScreen::OnRestart() {
    return _restartButton->OnClick();
}

engine::IObservable<engine::Unit>& PauseScreen::OnCheckPoint() {
    return _checkPointButton->OnClick();
}

// Switches the button's whole object on or off, and returns the screen so that setup calls can be
// chained.
IPauseScreen& PauseScreen::SetCheckPointEnabled(bool state) {
    _checkPointButton->gameObject().SetActive(state);
    return *this;
}

}  // namespace clamber
