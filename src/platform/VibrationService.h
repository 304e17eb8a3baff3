#pragma once

#include <functional>

#include "platform/IVibrationService.h"

namespace clamber {

// Plays a medium haptic impact through the engine's haptics while enabled.
class VibrationService final : public IVibrationService {
public:
    // `mediumImpact` plays one impact; the engine's haptics unless given another.
    explicit VibrationService(std::function<void()> mediumImpact = {});

    void OffVibration() override { _enabled = false; }
    void OnVibration() override;
    // Logs "VibrateShort" and plays an impact, or logs "Vibrate is disabled" while switched off.
    void VibrateShort() override;

    bool enabled() const { return _enabled; }

private:
    std::function<void()> _mediumImpact;
    bool _enabled = true;
};

}  // namespace clamber
