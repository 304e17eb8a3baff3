#include "engine/data/AssetLoaders.h"

#include "engine/data/SceneLoader.h"
#include "engine/data/SceneTemplate.h"

namespace engine {

AssetLoaders& AssetLoaders::Instance() {
    static AssetLoaders loaders;
    return loaders;
}

AssetLoaders::AssetLoaders() {
    Register("data", [](const std::string& file, IAssetResolver& resolver) -> std::shared_ptr<Asset> {
        return LoadDataAssetFile(file, &resolver);
    });
    Register("template", [](const std::string& file, IAssetResolver&) -> std::shared_ptr<Asset> {
        return SceneTemplate::Load(file);
    });
}

const AssetLoaders::Loader* AssetLoaders::Find(std::string_view kind) const {
    auto found = _loaders.find(std::string(kind));
    return found != _loaders.end() ? &found->second : nullptr;
}

}  // namespace engine
