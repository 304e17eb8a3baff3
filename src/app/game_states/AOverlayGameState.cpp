/*
 * Pairs each change made to the level on entering with its undoing on leaving, both chosen by the
 * same _hold.
 */
#include "app/game_states/AOverlayGameState.h"

#include "engine/core/Time.h"
#include "platform/ISettingsService.h"

namespace clamber {

engine::Task<> AOverlayGameState::OnEnterAsync() {
    if (_hold != ELevelHold::Running) {
        engine::Time::SetTimeScale(0);
    }
    if (_hold == ELevelHold::FrozenAndSilent) {
        // Remembered before it is overwritten: the other way round, false would be saved and the
        // sound would stay off.
        _prevSoundState = _settingsService->SoundEnabled().Value();
        _settingsService->SoundEnabled().SetValue(false);
    }
    co_await ShowAsync();
}

engine::Task<> AOverlayGameState::OnExitAsync() {
    if (_hold == ELevelHold::FrozenAndSilent) {
        _settingsService->SoundEnabled().SetValue(_prevSoundState);
    }
    // Before LeaveAsync, so that an event raised while the screen or popup is taken down is no
    // longer forwarded.
    _disposablesCache.DisposeAll();
    co_await LeaveAsync();
    if (_hold != ELevelHold::Running) {
        engine::Time::SetTimeScale(1);
    }
}

void AOverlayGameState::Forward(engine::IObservable<engine::Unit>& button, engine::Subject<engine::Unit>& event) {
    // `event` is captured by reference and must live until this subscription is disposed.
    _disposablesCache.Add(button.Subscribe([&event](const engine::Unit&) { event.OnNext(); }));
}

}  // namespace clamber
