#include "ui/framework/PopupService.h"

namespace clamber {

void PopupService::Construct(std::shared_ptr<IPopupsProvider> popupsProvider) {
    _popupsProvider = std::move(popupsProvider);
}

engine::Task<IPopup*> PopupService::ShowPopupOfType(const std::type_info& type, std::function<void(IPopup&)> setup) {
    if (_currentPopup != nullptr && _currentType == std::type_index(type)) {
        if (setup) {
            setup(*_currentPopup);
        }
        co_return _currentPopup;
    }
    IPopup* popup = co_await _popupsProvider->GetSceneOfType(type);
    if (popup == nullptr) {
        // A popup not built yet (the provider has logged it): nothing is shown and the current popup stays.
        co_return _currentPopup;
    }
    if (setup) {
        setup(*popup);
    }
    engine::Task<> hide = HideCurrentPopup();
    engine::Task<> show = popup->Show();
    co_await std::move(hide);
    co_await std::move(show);
    _currentPopup = popup;
    _currentType = std::type_index(type);
    std::shared_ptr<IPopupsProvider> provider = _popupsProvider;
    const std::type_info* released = &type;
    _releasePopup = [provider, released] { return provider->ReleaseSceneOfType(*released); };
    co_return popup;
}

engine::Task<> PopupService::HideCurrentPopup() {
    if (_currentPopup == nullptr) {
        co_return;
    }
    co_await _currentPopup->Hide();
    co_await _releasePopup();
    _currentPopup = nullptr;
    _currentType.reset();
    _releasePopup = nullptr;
}

}  // namespace clamber
