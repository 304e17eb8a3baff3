/*
 * Maps each kind of catalogue entry to the function that loads its file, in a table held as a
 * service of the running engine. Registering a kind again replaces its loader.
 */
#include "engine/data/AssetLoaders.h"

#include "engine/core/Engine.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/SceneTemplate.h"

namespace engine {

AssetLoaders& AssetLoaders::Current() {
    return Engine::CurrentService<AssetLoaders>();
}

AssetLoaders::AssetLoaders() {
    Register("data", [](const std::string& file, IAssetResolver& resolver) -> std::shared_ptr<Asset> {
        return LoadDataAssetFile(file, &resolver);
    });
    Register("template", [](const std::string& file, IAssetResolver&) -> std::shared_ptr<Asset> {
        return SceneTemplate::Load(file);
    });
}

// The result points into the map and stays valid while other kinds are added.
const AssetLoaders::Loader* AssetLoaders::Find(std::string_view kind) const {
    auto found = _loaders.find(std::string(kind));
    return found != _loaders.end() ? &found->second : nullptr;
}

}  // namespace engine
