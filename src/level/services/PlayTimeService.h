#pragma once

#include "engine/di/ITickable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "level/services/IPlayTimeService.h"

namespace clamber {

// Ticked once a frame by its container; it counts scaled time, so a frozen level stops the clock too.
class PlayTimeService final : public IPlayTimeService, public engine::ITickable {
public:
    engine::IReadOnlyReactiveProperty<float>& CurrentTime() override { return _currentTime; }
    void ResetTime(int32_t startTime) override { _currentTime.SetValue(static_cast<float>(startTime)); }
    void Start() override { _isRunning = true; }
    void Pause() override { _isRunning = false; }
    void Tick() override;

    bool IsRunning() const { return _isRunning; }

private:
    bool _isRunning = false;
    engine::ReactiveProperty<float> _currentTime{0.0f};
};

}  // namespace clamber
