/*
 * Turns catalogue addresses into shared assets and running scenes. LoadAsset looks in a cache of
 * weak references, then picks the loader by kind and passes itself as resolver, so nested
 * references come back through the same cache and cycle check. Scenes aren't cached: each load
 * makes a new one, known to the caller by its handle. The async versions check or wait first, then
 * call the synchronous ones.
 */
#include "engine/content/ContentSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/TypeName.h"
#include "engine/data/AssetLoaders.h"
#include "engine/data/SceneLoader.h"

namespace engine {

// Looks the scene up afresh on each call, so a handle kept after an unload yields nullptr and not
// a dangling pointer. Handle 0 stands for no scene.
Scene* SceneHandle::scene() const {
    Engine* engine = Engine::TryCurrent();
    return engine != nullptr && _handle != 0 ? engine->scenes().FindByHandle(_handle) : nullptr;
}

// Outside an engine (a tool's or a test's catalogue) it resolves only what is loaded through it.
ContentSystem::ContentSystem(Catalogue catalogue) : _catalogue(std::move(catalogue)) {
    if (Engine::TryCurrent() != nullptr) {
        IAssetResolver::SetCurrent(this);
    }
}

ContentSystem::~ContentSystem() {
    // Clears the resolver only if it is still this one; a content system made later may have taken
    // its place.
    if (Engine::TryCurrent() != nullptr && IAssetResolver::TryCurrent() == this) {
        IAssetResolver::SetCurrent(nullptr);
    }
}

const ResourceLocation& ContentSystem::Require(std::string_view address) const {
    const ResourceLocation* location = _catalogue.Find(address);
    if (location == nullptr) {
        throw GameError("No catalogue entry for address \"" + std::string(address) + "\"");
    }
    return *location;
}

std::shared_ptr<Asset> ContentSystem::LoadAsset(std::string_view address) {
    auto cached = _loaded.find(std::string(address));
    if (cached != _loaded.end()) {
        // The entry may outlive its asset, as the cache holds only a weak reference. An expired
        // one falls through and is loaded again.
        if (auto alive = cached->second.lock()) {
            return alive;
        }
    }
    const ResourceLocation& location = Require(address);
    const AssetLoaders::Loader* loader = AssetLoaders::Current().Find(location.kind);
    if (loader == nullptr) {
        throw GameError("Address \"" + location.address + "\" has kind \"" + location.kind +
                        "\", which can't be loaded as an asset");
    }
    // An asset is cached only once its loader returns, so one that reaches itself through its own
    // references (a template placing itself, two data assets naming each other) is caught here.
    auto inProgress = std::find(_loading.begin(), _loading.end(), location.address);
    if (inProgress != _loading.end()) {
        std::string chain;
        // Starts at the repeated address, leaving out whatever merely led into the loop: loading
        // x, a, b and then a again reports "a -> b -> a".
        for (auto at = inProgress; at != _loading.end(); ++at) {
            chain += *at + " -> ";
        }
        throw GameError("\"" + location.address + "\" leads back to itself: " + chain + location.address);
    }
    _loading.push_back(location.address);
    // Pops on a throw as well as on return; otherwise a failed load would make the next try look
    // like a cycle. Nested loads push and pop in pairs, so the last element is this call's own.
    struct PopWhenDone {
        std::vector<std::string>& loading;
        ~PopWhenDone() { loading.pop_back(); }
    } popWhenDone{_loading};
    std::shared_ptr<Asset> asset = (*loader)(location.file, *this);
    asset->SetAddress(location.address);
    _loaded[location.address] = asset;
    return asset;
}

bool ContentSystem::IsLoaded(std::string_view address) const {
    auto cached = _loaded.find(std::string(address));
    return cached != _loaded.end() && !cached->second.expired();
}

SceneHandle ContentSystem::LoadScene(std::string_view address) {
    const ResourceLocation& location = Require(address);
    if (location.kind != "scene") {
        throw GameError("Address \"" + location.address + "\" is a " + location.kind + ", not a scene");
    }
    Scene& scene = LoadSceneFile(Engine::Current().scenes(), location.file, location.address, this);
    scene.Run();
    return SceneHandle(scene.handle(), location.address);
}

engine::Task<SceneHandle> ContentSystem::LoadSceneAsync(std::string address) {
    // Runs before the wait, so a wrong address doesn't cost a frame. The address is taken by value
    // because the coroutine outlives the caller's expression.
    Require(address);
    co_await NextFrame();
    co_return LoadScene(address);
}

engine::Task<> ContentSystem::UnloadSceneAsync(SceneHandle handle) {
    co_await NextFrame();
    UnloadScene(handle);
}

void ContentSystem::UnloadScene(const SceneHandle& handle) {
    // A handle whose scene is already gone is ignored, so unloading twice does no harm.
    if (Scene* scene = handle.scene()) {
        Engine::Current().scenes().UnloadScene(*scene);
    }
}

}  // namespace engine
