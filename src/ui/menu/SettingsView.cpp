/*
 * Mirrors the sound and vibration settings in pictures and text. Both enabling and Construct lead
 * to Listen, so the view starts following the settings whichever comes last; disabling drops the
 * subscriptions. Each change then ends in one shared helper that sets a switch's two pictures and
 * its word.
 */
#include "ui/menu/SettingsView.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldBinder.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "platform/ISettingsService.h"
#include "platform/IVibrationService.h"

namespace clamber {

void SettingsView::Bind(engine::FieldBinder& binder) {
    binder.Field("_soundOn", _soundOn);
    binder.Field("_soundOff", _soundOff);
    binder.Field("_soundsText", _soundsText);
    binder.Field("_vibrationOn", _vibrationOn);
    binder.Field("_vibrationOff", _vibrationOff);
    binder.Field("_vibrationText", _vibrationText);
}

void SettingsView::OnEnable() {
    Listen();
}

void SettingsView::OnDisable() {
    _listening.DisposeAll();
}

void SettingsView::Construct(std::shared_ptr<ISettingsService> settingsService,
                             std::shared_ptr<IVibrationService> vibrationService) {
    _settingsService = std::move(settingsService);
    _vibrationService = std::move(vibrationService);
    // A disabled view waits for OnEnable, which will find the services stored here.
    if (isActiveAndEnabled()) {
        Listen();
    }
}

// Until the services arrive there is nothing to show.
void SettingsView::Listen() {
    // Enabling and Construct can both reach this, so earlier subscriptions go first; otherwise a
    // change would be handled twice.
    _listening.DisposeAll();
    if (_settingsService == nullptr) {
        return;
    }
    UpdateButtonsView();
    _listening.Add(engine::Localization::Current().OnLanguageChanged().Subscribe(
        [this](const engine::Unit&) { UpdateButtonsView(); }));
    _listening.Add(_settingsService->SoundEnabled().Subscribe([this](const bool& active) { SetActiveSounds(active); }));
    _listening.Add(
        _settingsService->VibrationEnabled().Subscribe([this](const bool& active) { SetActiveVibration(active); }));
}

// Reads the current values again because a language change leaves the settings as they were and so
// sends nothing through their subscriptions. Needs the settings service, which Listen checks for
// before calling.
void SettingsView::UpdateButtonsView() {
    SetActiveVibration(_settingsService->VibrationEnabled().Value());
    SetActiveSounds(_settingsService->SoundEnabled().Value());
}

void SettingsView::SetActiveSounds(bool active) {
    SetActive(active, _soundOn, _soundOff, _soundsText);
}

void SettingsView::SetActiveVibration(bool active) {
    SetActive(active, _vibrationOn, _vibrationOff, _vibrationText);
}

void SettingsView::VIBRATE() {
    // Does nothing until Construct has given a vibration service.
    if (_vibrationService != nullptr) {
        _vibrationService->VibrateShort();
    }
}

void SettingsView::SetActive(bool active, engine::UiImage* imageOn, engine::UiImage* imageOff, engine::Text* text) {
    imageOn->gameObject().SetActive(active);
    imageOff->gameObject().SetActive(!active);
    text->SetText(engine::Localization::Current().Translate(active ? "On" : "Off"));
}

}  // namespace clamber
