#pragma once

#include <memory>

#include "common/state_machine/DisposablesCache.h"
#include "engine/di/IDisposableService.h"
#include "platform/ISettingsService.h"
#include "platform/ISoundService.h"
#include "platform/IVibrationService.h"

namespace clamber {

// Drives the sound and vibration services from the two switches. Both start off, so the game is silent and
// still from the moment this service exists until the boot turns the sound on.
class SettingsService final : public ISettingsService, public engine::IDisposableService {
public:
    SettingsService() = default;
    SettingsService(const SettingsService&) = delete;
    SettingsService& operator=(const SettingsService&) = delete;
    ~SettingsService() override { Dispose(); }

    // Each switch's current value reaches its service at once: the volume is 0 and vibration off afterwards.
    void Construct(std::shared_ptr<ISoundService> soundService, std::shared_ptr<IVibrationService> vibrationService);

    engine::ReactiveProperty<bool>& SoundEnabled() override { return _soundEnabled; }
    engine::ReactiveProperty<bool>& VibrationEnabled() override { return _vibrationEnabled; }
    void ChangeLanguage() override;
    void Dispose() override { _disposablesCache.Dispose(); }

private:
    engine::ReactiveProperty<bool> _soundEnabled{false};
    engine::ReactiveProperty<bool> _vibrationEnabled{false};
    DisposablesCache _disposablesCache;
    std::shared_ptr<ISoundService> _soundService;
    std::shared_ptr<IVibrationService> _vibrationService;
};

}  // namespace clamber
