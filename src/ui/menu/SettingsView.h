#pragma once

#include <memory>

#include "common/state_machine/DisposablesCache.h"
#include "engine/core/Component.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace clamber {

class ISettingsService;
class IVibrationService;

// The on/off look of the settings' switches: the on or off picture and "On" or "Off" in the current language,
// kept up to date while the view is enabled (a switch flipped, the language changed).
class SettingsView : public engine::Component {
public:
    void Bind(engine::FieldBinder& binder) override;
    void OnEnable() override;
    void OnDisable() override;

    void Construct(std::shared_ptr<ISettingsService> settingsService,
                   std::shared_ptr<IVibrationService> vibrationService);

    void SetActiveSounds(bool active);
    void SetActiveVibration(bool active);
    void UpdateButtonsView();
    // A short vibration, for a control that wants the player to feel it.
    void VIBRATE();

private:
    void Listen();
    void SetActive(bool active, engine::UiImage* imageOn, engine::UiImage* imageOff, engine::Text* text);

    engine::UiImage* _soundOn = nullptr;
    engine::UiImage* _soundOff = nullptr;
    engine::Text* _soundsText = nullptr;
    engine::UiImage* _vibrationOn = nullptr;
    engine::UiImage* _vibrationOff = nullptr;
    engine::Text* _vibrationText = nullptr;

    std::shared_ptr<ISettingsService> _settingsService;
    std::shared_ptr<IVibrationService> _vibrationService;
    DisposablesCache _listening;
};

}  // namespace clamber
