#pragma once

namespace clamber {

// Short haptic feedback, which the player can switch off.
class IVibrationService {
public:
    virtual ~IVibrationService() = default;
    virtual void OffVibration() = 0;
    // Also plays one impact at once, so the player feels what was switched on.
    virtual void OnVibration() = 0;
    virtual void VibrateShort() = 0;
};

}  // namespace clamber
