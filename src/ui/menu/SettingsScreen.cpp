/*
 * Connects the settings switches to the settings service. Construct does the wiring, so Bind must
 * have filled the toggles and buttons before it, and a fresh cache holds what each Construct sets
 * up until Dispose.
 */
#include "ui/menu/SettingsScreen.h"

#include "common/state_machine/ReactiveHelp.h"
#include "engine/data/FieldBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "platform/ISettingsService.h"

namespace clamber {

void SettingsScreen::Bind(engine::FieldBinder& binder) {
    ABaseScreen::Bind(binder);
    binder.Field("_soundToggle", _soundToggle);
    binder.Field("_vibrationToggle", _vibrationToggle);
    binder.Field("_backButton", _backButton);
    binder.Field("_languageButton", _languageButton);
}

void SettingsScreen::OnDestroy() {
    Dispose();
}

void SettingsScreen::Construct(std::shared_ptr<ISettingsService> settingsService) {
    // Releases the old bindings while the service they belong to is still held; the next line may
    // drop its last reference.
    Dispose();
    _settingsService = std::move(settingsService);
    _disposablesCache = std::make_unique<DisposablesCache>();
    _disposablesCache->Add(ReactiveHelp::BindToggle(*_soundToggle, _settingsService->SoundEnabled()));
    _disposablesCache->Add(ReactiveHelp::BindToggle(*_vibrationToggle, _settingsService->VibrationEnabled()));
    _disposablesCache->Add(_languageButton->OnClick().Subscribe([this](const engine::Unit&) { LanguageChanged(); }));
}

engine::IObservable<engine::Unit>& SettingsScreen::OnBack() {
    return _backButton->OnClick();
}

void SettingsScreen::LanguageChanged() {
    _settingsService->ChangeLanguage();
}

void SettingsScreen::Dispose() {
    // Null when the screen is destroyed before Construct has run.
    if (_disposablesCache != nullptr) {
        _disposablesCache->Dispose();
    }
}

}  // namespace clamber
