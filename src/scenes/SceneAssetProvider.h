/*
 * Serves scene controllers by forwarding calls to a SceneCache it owns. A type must be registered
 * before it is asked for, or the cache throws.
 */
#pragma once

#include <string>

#include "scenes/ISceneAssetProvider.h"
#include "scenes/SceneCache.h"

namespace clamber {

template <class T>
class SceneAssetProvider : public virtual ISceneAssetProvider<T> {
public:
    // An empty `onLoad` is fine: the cache tests it before calling.
    SceneAssetProvider(engine::ContentSystem& content, typename SceneCache<T>::OnLoad onLoad = {})
        : _sceneCache(content) {
        _sceneCache.SetOnLoadAction(std::move(onLoad));
    }

    template <class M>
    void RegisterScene(std::string assetReference) {
        // `template` is needed because the type of `_sceneCache` depends on T.
        _sceneCache.template RegisterScene<M>(std::move(assetReference));
    }
    template <class M>
    void MakeNonUnloadable() {
        // From then on, releasing M's scene does nothing and it stays loaded.
        _sceneCache.template MakeNonUnloadable<M>();
    }

    engine::Task<T*> GetSceneOfType(const std::type_info& type) override {
        return _sceneCache.GetSceneController(type);
    }
    engine::Task<> ReleaseSceneOfType(const std::type_info& type) override { return _sceneCache.ReleaseScene(type); }

    const SceneCache<T>& sceneCache() const { return _sceneCache; }

protected:
    SceneCache<T> _sceneCache;
};

}  // namespace clamber
