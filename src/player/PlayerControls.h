#pragma once

#include "player/IPlayerControls.h"

namespace clamber {

// The player's touch state, fed by the touch panel's streams. Controls can be switched off (a no-control zone):
// touches going down are then ignored, for good or, with a timer, until the next touch after the time is up.
// A timed switch-off doesn't end by itself: only the next touch compares the time and switches back on. Times
// are the engine's scaled game clock, so a paused game doesn't use up a switch-off.
class PlayerControls : public IPlayerControls {
public:
    bool Touched() const override { return _touched; }
    bool TouchedThisFrame() const override { return _touchedThisFrame; }
    bool controlsDisabled() const { return _controlsDisabled; }

    void TouchDown();
    // Always taken, even while switched off, so a touch held through a switch-off is released.
    void TouchUp() { _touched = false; }
    // The player calls it at the end of every physics step.
    void ResetTouchedThisFrame() { _touchedThisFrame = false; }
    void TurnOffControls(float noControlTime, bool useTimer);
    void TurnOnControls();

private:
    bool _touched = false;
    bool _touchedThisFrame = false;
    bool _controlsDisabled = false;
    bool _controlsDisabledTimer = false;
    // Game time is kept in double: a float clock loses milliseconds after a long session.
    double _turnOffTime = 0;
    float _timeToRestoreControl = 0;
};

}  // namespace clamber
