/*
 * Decides whether a touch going down counts, from the switch-off flags and the game clock.
 */
#include "player/PlayerControls.h"

#include "engine/core/Time.h"

namespace clamber {

void PlayerControls::TouchDown() {
    if (_controlsDisabled) {
        // Without a timer the touch is always dropped. Switched off at 10 s for 2 s, a touch at 12
        // s is still dropped; one at 12.1 s restores control and counts itself.
        if (!_controlsDisabledTimer || engine::Time::time() - _turnOffTime <= _timeToRestoreControl) {
            return;
        }
        _controlsDisabled = false;
        _controlsDisabledTimer = false;
    }
    _touched = true;
    _touchedThisFrame = true;
}

void PlayerControls::TurnOffControls(float noControlTime, bool useTimer) {
    _controlsDisabled = true;
    _turnOffTime = engine::Time::time();
    _timeToRestoreControl = noControlTime;
    _controlsDisabledTimer = useTimer;
}

void PlayerControls::TurnOnControls() {
    _controlsDisabled = false;
    _controlsDisabledTimer = false;
}

}  // namespace clamber
