/*
 * Hands the clicks of two scene-bound buttons to the screen's user as close and start events; Bind
 * must fill both buttons before either event is asked for.
 */
#include "ui/level/FirstTutorialScreen.h"

#include "engine/data/FieldBinder.h"
#include "engine/ui/Button.h"

namespace clamber {

void FirstTutorialScreen::Bind(engine::FieldBinder& binder) {
    ABaseScreen::Bind(binder);
    binder.Field("_closeButton", _closeButton);
    binder.Field("_startButton", _startButton);
}

engine::IObservable<engine::Unit>& FirstTutorialScreen::OnClose() {
    return _closeButton->OnClick();
}

engine::IObservable<engine::Unit>& FirstTutorialScreen::OnStart() {
    return _startButton->OnClick();
}

}  // namespace clamber
