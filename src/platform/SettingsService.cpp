/*
 * Connects two reactive switches to the sound and vibration services and toggles the interface
 * language. Construct has to store both services before it subscribes, because each subscription
 * runs its callback at once and that callback dereferences the stored pointer.
 */
#include "platform/SettingsService.h"

#include <utility>

#include "engine/core/GameError.h"
#include "engine/localization/Localization.h"

namespace clamber {

void SettingsService::Construct(std::shared_ptr<ISoundService> soundService,
                                std::shared_ptr<IVibrationService> vibrationService) {
    // Checked before anything is stored or subscribed, so a throw leaves no half-connected switch
    // behind.
    if (!soundService || !vibrationService) {
        throw engine::GameError("SettingsService needs a sound service and a vibration service");
    }
    _soundService = std::move(soundService);
    _vibrationService = std::move(vibrationService);
    _disposablesCache.Add(_soundEnabled.Subscribe([this](const bool& enabled) {
        if (enabled) {
            _soundService->SoundOn();
        } else {
            _soundService->SoundOff();
        }
    }));
    _disposablesCache.Add(_vibrationEnabled.Subscribe([this](const bool& enabled) {
        if (enabled) {
            _vibrationService->OnVibration();
        } else {
            _vibrationService->OffVibration();
        }
    }));
}

void SettingsService::ChangeLanguage() {
    engine::Localization& localization = engine::Localization::Current();
    // Any current language other than English, not just Russian, switches to English.
    localization.SetCurrentLanguage(localization.CurrentLanguage() == "English" ? "Russian" : "English");
}

}  // namespace clamber
