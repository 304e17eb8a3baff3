#include "ui/framework/UiScreenService.h"

namespace clamber {

void UiScreenService::Construct(std::shared_ptr<IUiScreensProvider> uiScreensProvider) {
    _uiScreensProvider = std::move(uiScreensProvider);
}

engine::Task<> UiScreenService::ShowScreenOfType(const std::type_info& type, std::function<void(IUiScreen&)> setup,
                                                 bool showInstantly, bool hideInstantly) {
    if (_currentScreen != nullptr && _currentType == std::type_index(type)) {
        if (setup) {
            setup(*_currentScreen);
        }
        co_return;
    }
    IUiScreen* screen = co_await _uiScreensProvider->GetSceneOfType(type);
    if (screen == nullptr) {
        // A screen not built yet (the provider has logged it): nothing is shown and the current screen stays.
        co_return;
    }
    if (setup) {
        setup(*screen);
    }
    // The outgoing hide and the incoming show play at the same time.
    engine::Task<> hide = HideCurrentScreen(hideInstantly);
    engine::Task<> show = screen->Show(showInstantly);
    co_await std::move(hide);
    co_await std::move(show);
    _currentScreen = screen;
    _currentType = std::type_index(type);
    std::shared_ptr<IUiScreensProvider> provider = _uiScreensProvider;
    const std::type_info* released = &type;
    _releaseScreen = [provider, released] { return provider->ReleaseSceneOfType(*released); };
}

engine::Task<> UiScreenService::HideCurrentScreen(bool instantly) {
    if (_currentScreen == nullptr) {
        co_return;
    }
    co_await _currentScreen->Hide(instantly);
    co_await _releaseScreen();
    _currentScreen = nullptr;
    _currentType.reset();
    _releaseScreen = nullptr;
}

}  // namespace clamber
