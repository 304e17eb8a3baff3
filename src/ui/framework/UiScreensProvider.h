#pragma once

#include <string>

#include "scenes/SceneAssetProvider.h"
#include "ui/framework/IUiScreensProvider.h"

namespace clamber {

// Every screen is initialised once, right after its scene loads.
class UiScreensProvider : public SceneAssetProvider<IUiScreen>, public IUiScreensProvider {
public:
    explicit UiScreensProvider(engine::ContentSystem& content)
        : SceneAssetProvider<IUiScreen>(content, [](IUiScreen& screen) { return screen.InitializeAsync(); }) {}

    template <class T>
    void RegisterScreen(std::string sceneReference) {
        RegisterScene<T>(std::move(sceneReference));
    }
};

}  // namespace clamber
