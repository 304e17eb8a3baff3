#pragma once

#include <memory>
#include <string_view>

#include "engine/data/Asset.h"

namespace engine {

// Loads assets by address for scene and asset files that reference them. The content catalogue is the
// resolver of a running game; it makes itself current while it lives.
class IAssetResolver {
public:
    virtual ~IAssetResolver() = default;
    // Throws GameError for an unknown address or a file that fails to load.
    virtual std::shared_ptr<Asset> LoadAsset(std::string_view address) = 0;

    static IAssetResolver* Current() { return _current; }
    static void SetCurrent(IAssetResolver* resolver) { _current = resolver; }

private:
    static inline IAssetResolver* _current = nullptr;
};

}  // namespace engine
