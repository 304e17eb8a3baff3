#include "ui/framework/PopupService.h"

#include <utility>

#include "engine/tasks/Scheduler.h"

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
    // The same popup still hiding: its scene goes when that hide ends, so this show waits for it.
    const std::type_index wanted(type);
    if (_hiding.contains(wanted)) {
        co_await engine::WaitUntil([this, wanted] { return !_hiding.contains(wanted); });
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
    // Current from the start of its show: its buttons take taps while it fades in, and a hide they ask for then
    // must find it.
    _currentPopup = popup;
    _currentType = std::type_index(type);
    std::shared_ptr<IPopupsProvider> provider = _popupsProvider;
    const std::type_info* released = &type;
    _releasePopup = [provider, released] { return provider->ReleaseSceneOfType(*released); };
    engine::Task<> show = popup->Show();
    co_await std::move(hide);
    co_await std::move(show);
    co_return _currentPopup == popup ? popup : nullptr;
}

// The popup stops being current at once, so that one shown while it hides is not taken for it.
engine::Task<> PopupService::HideCurrentPopup() {
    if (_currentPopup == nullptr) {
        co_return;
    }
    IPopup* popup = std::exchange(_currentPopup, nullptr);
    const std::type_index type = *std::exchange(_currentType, std::nullopt);
    std::function<engine::Task<>()> release = std::exchange(_releasePopup, nullptr);
    _hiding.insert(type);
    try {
        co_await popup->Hide();
        co_await release();
    } catch (...) {
        _hiding.erase(type);
        throw;
    }
    _hiding.erase(type);
}

}  // namespace clamber
