/*
 * Gives the scene provider's typed calls popup names: both templates forward to the base and
 * return its task unchanged.
 */
#pragma once

#include "scenes/ISceneAssetProvider.h"
#include "ui/framework/IPopup.h"

namespace clamber {

class IPopupsProvider : public virtual ISceneAssetProvider<IPopup> {
public:
    template <class T>
    engine::Task<T*> GetPopup() {
        return this->template GetScene<T>();
    }
    template <class T>
    engine::Task<> ReleasePopup() {
        return this->template ReleaseScene<T>();
    }
};

}  // namespace clamber
