#pragma once

#include <memory>
#include <string_view>

#include "engine/data/Asset.h"

namespace engine {

// Loads assets by address for scene and asset files that reference them. The content catalogue is the
// resolver of a running game; it makes itself the running engine's current resolver while it lives.
class IAssetResolver {
public:
    virtual ~IAssetResolver() = default;
    // Throws GameError for an unknown address or a file that fails to load.
    virtual std::shared_ptr<Asset> LoadAsset(std::string_view address) = 0;

    // The running engine's resolver; Current() throws GameError when there is none.
    static IAssetResolver& Current();
    // nullptr when no engine runs or it has no resolver: files that reference no asset load without one.
    static IAssetResolver* TryCurrent();
    // Throws GameError when no engine runs.
    static void SetCurrent(IAssetResolver* resolver);
};

}  // namespace engine
