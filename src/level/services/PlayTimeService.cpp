/*
 * Adds each frame's delta while running: 1.50 s and a 0.02 s frame give 1.52 s.
 */
#include "level/services/PlayTimeService.h"

#include "engine/core/Time.h"

namespace clamber {

void PlayTimeService::Tick() {
    if (_isRunning) {
        _currentTime.SetValue(_currentTime.Value() + engine::Time::deltaTime());
    }
}

}  // namespace clamber
