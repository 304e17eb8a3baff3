#pragma once

#include <string>

#include "scenes/SceneAssetProvider.h"
#include "ui/framework/IPopupsProvider.h"

namespace clamber {

// Every popup is initialised once, right after its scene loads.
class PopupsProvider : public SceneAssetProvider<IPopup>, public IPopupsProvider {
public:
    explicit PopupsProvider(engine::ContentSystem& content)
        : SceneAssetProvider<IPopup>(content, [](IPopup& popup) { return popup.InitializeAsync(); }) {}

    template <class T>
    void RegisterPopup(std::string sceneReference) {
        RegisterScene<T>(std::move(sceneReference));
    }
};

}  // namespace clamber
