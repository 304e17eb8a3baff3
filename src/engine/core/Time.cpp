/*
 * Puts the shared static clock back to its starting values, at normal speed.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::Reset() {
    _deltaTime = 0;
    _unscaledDeltaTime = 0;
    _timeScale = 1;
    _time = 0;
    _fixedTime = 0;
    _unscaledTime = 0;
    _frameCount = 0;
    _fixedStepCount = 0;
    _inFixedStep = false;
}

}  // namespace engine
