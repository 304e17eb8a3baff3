/*
 * Guards a replaceable haptic callback with an on/off flag.
 */
#include "platform/VibrationService.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Haptics.h"

namespace clamber {

VibrationService::VibrationService(std::function<void()> mediumImpact) : _mediumImpact(std::move(mediumImpact)) {
    // Calling an empty std::function would throw, so the engine's haptics fill the gap.
    if (!_mediumImpact) {
        _mediumImpact = [] { engine::Haptics::MediumImpact(); };
    }
}

void VibrationService::OnVibration() {
    _enabled = true;
    // Switching on also plays one impact at once, without a log line.
    _mediumImpact();
}

void VibrationService::VibrateShort() {
    if (!_enabled) {
        engine::Log::Info("Vibrate is disabled");
        return;
    }
    engine::Log::Info("VibrateShort");
    _mediumImpact();
}

}  // namespace clamber
