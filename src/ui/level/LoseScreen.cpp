/*
 * Reports presses of the restart and checkpoint buttons and leaves acting on them to the
 * subscriber. Bind must have filled both buttons first.
 */
#include "ui/level/LoseScreen.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldBinder.h"
#include "engine/ui/Button.h"

namespace clamber {

void LoseScreen::Bind(engine::FieldBinder& binder) {
    ABaseScreen::Bind(binder);
    binder.Field("_restartButton", _restartButton);
    binder.Field("_checkPointButton", _checkPointButton);
}

engine::IObservable<engine::Unit>& LoseScreen::OnRestart() {
    return _restartButton->OnClick();
}

engine::IObservable<engine::Unit>& LoseScreen::OnCheckPoint() {
    return _checkPointButton->OnClick();
}

// Hiding the button's whole object also removes the way to raise OnCheckPoint by a click.
ILoseScreen& LoseScreen::SetCheckPointState(bool state) {
    _checkPointButton->gameObject().SetActive(state);
    return *this;
}

}  // namespace clamber
