#pragma once

#include "scenes/ISpecialSceneProvider.h"
#include "scenes/SceneAssetProvider.h"

namespace clamber {

// Special scenes are initialised right after they load, before anyone gets their controller.
class SpecialSceneProvider : public SceneAssetProvider<ISpecialScene>, public ISpecialSceneProvider {
public:
    explicit SpecialSceneProvider(engine::ContentSystem& content);
};

}  // namespace clamber
