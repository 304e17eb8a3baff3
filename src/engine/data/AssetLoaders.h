#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/data/Asset.h"
#include "engine/data/AssetResolver.h"

namespace engine {

// How each kind of catalogue entry ("data", "template", "image", "audio", "font", …) becomes an Asset.
// Libraries register their kinds with the running engine, which owns them (the data library's own "data"
// and "template" are there from the start).
class AssetLoaders {
public:
    using Loader = std::function<std::shared_ptr<Asset>(const std::string& file, IAssetResolver& resolver)>;

    static AssetLoaders& Current();

    void Register(std::string kind, Loader loader) { _loaders[std::move(kind)] = std::move(loader); }
    // nullptr for a kind nobody registered.
    const Loader* Find(std::string_view kind) const;

private:
    friend class Engine;
    AssetLoaders();
    std::unordered_map<std::string, Loader> _loaders;
};

}  // namespace engine
