#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/AssetHandle.h"
#include "engine/content/Catalogue.h"
#include "engine/content/SceneHandle.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameError.h"
#include "engine/core/TypeName.h"
#include "engine/data/AssetResolver.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"

namespace engine {

// The catalogue at run time: loads assets and scenes by address and keeps loaded assets shared while
// anyone holds them. Made while an engine runs, it is that engine's current asset resolver while it lives.
class ContentSystem : public EngineSystem, public IAssetResolver {
public:
    explicit ContentSystem(Catalogue catalogue);
    ~ContentSystem() override;

    const Catalogue& catalogue() const { return _catalogue; }
    // The folder the catalogue was read from, where assets live.
    const std::string& root() const { return _catalogue.root(); }

    // Throws GameError for an unknown address or a broken file.
    std::shared_ptr<Asset> LoadAsset(std::string_view address) override;
    template <class T>
    AssetHandle<T> Load(std::string_view address) {
        std::shared_ptr<Asset> asset = LoadAsset(address);
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (typed == nullptr) {
            throw GameError("Asset " + std::string(address) + " is not a " + TypeName<T>());
        }
        return AssetHandle<T>(std::move(typed));
    }
    // Whether an asset is loaded now (someone holds it).
    bool IsLoaded(std::string_view address) const;

    // Loads a scene additively and starts it. Throws LoadError for a broken file (no scene is left behind).
    SceneHandle LoadScene(std::string_view address);
    void UnloadScene(const SceneHandle& handle);

    // The same, completing on a later frame, as loading from a device's storage does: nothing of the scene
    // runs in the frame that asked for it. An unknown address fails the task at once.
    engine::Task<SceneHandle> LoadSceneAsync(std::string address);
    engine::Task<> UnloadSceneAsync(SceneHandle handle);
    template <class T>
    engine::Task<AssetHandle<T>> LoadAssetAsync(std::string address) {
        Require(address);
        co_await NextFrame();
        co_return Load<T>(address);
    }

private:
    const ResourceLocation& Require(std::string_view address) const;

    Catalogue _catalogue;
    std::unordered_map<std::string, std::weak_ptr<Asset>> _loaded;
    // Addresses whose loaders are running, outermost first.
    std::vector<std::string> _loading;
};

}  // namespace engine
