#pragma once

#include <memory>

#include "common/state_machine/DisposablesCache.h"
#include "engine/reactive/Subject.h"
#include "ui/framework/ABaseScreen.h"
#include "ui/framework/ISettingsScreen.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace clamber {

class ISettingsService;

// The sound and vibration switches, bound both ways to the settings, and the language button.
class SettingsScreen : public ABaseScreen, public ISettingsScreen {
public:
    void Bind(engine::FieldBinder& binder) override;
    void OnDestroy() override;

    void Construct(std::shared_ptr<ISettingsService> settingsService);

    engine::IObservable<engine::Unit>& OnBack() override;
    // What the language button does: the next language.
    void LanguageChanged();
    // Releases the bindings and the button's subscription.
    void Dispose();

private:
    engine::Toggle* _soundToggle = nullptr;
    engine::Toggle* _vibrationToggle = nullptr;
    engine::Button* _backButton = nullptr;
    engine::Button* _languageButton = nullptr;

    std::shared_ptr<ISettingsService> _settingsService;
    std::unique_ptr<DisposablesCache> _disposablesCache;
};

}  // namespace clamber
