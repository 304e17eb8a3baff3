/*
 * Gives the scene provider's typed calls screen names: both templates forward to the base and
 * return its task unchanged.
 */
#pragma once

#include "scenes/ISceneAssetProvider.h"
#include "ui/framework/IUiScreen.h"

namespace clamber {

class IUiScreensProvider : public virtual ISceneAssetProvider<IUiScreen> {
public:
    template <class T>
    engine::Task<T*> GetScreen() {
        return this->template GetScene<T>();
    }
    template <class T>
    engine::Task<> ReleaseScreen() {
        return this->template ReleaseScene<T>();
    }
};

}  // namespace clamber
