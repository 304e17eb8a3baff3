/*
 * Keeps one current screen and swaps it for another, playing the old one's hide and the new one's
 * show together. Asking for the type already shown just runs the setup on it again.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <typeindex>

#include "ui/framework/IUiScreenService.h"
#include "ui/framework/IUiScreensProvider.h"

namespace clamber {

class UiScreenService : public IUiScreenService {
public:
    void Construct(std::shared_ptr<IUiScreensProvider> uiScreensProvider);

    engine::Task<> HideCurrentScreen(bool instantly) override;
    engine::Task<> ShowScreenOfType(const std::type_info& type, std::function<void(IUiScreen&)> setup,
                                    bool showInstantly, bool hideInstantly) override;

    IUiScreen* currentScreen() const { return _currentScreen; }

private:
    std::shared_ptr<IUiScreensProvider> _uiScreensProvider;
    // Still the old screen while its hide runs; the new one is set after its show ends.
    IUiScreen* _currentScreen = nullptr;
    // Set and cleared together with _currentScreen.
    std::function<engine::Task<>()> _releaseScreen;
    std::optional<std::type_index> _currentType;
};

}  // namespace clamber
