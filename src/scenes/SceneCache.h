#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

#include "engine/content/ContentSystem.h"
#include "engine/content/SceneHandle.h"
#include "engine/core/GameError.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/tasks/Task.h"
#include "scenes/SceneHelper.h"

namespace clamber {

// Keeps the scenes of screens, popups and special scenes loaded while they are in use, keyed by the
// type of their root controller. T is the common base of every controller served.
//
// A type registered with an empty reference has no scene yet (a screen not built yet): asking for it yields null
// (the first time with an error saying so), and the callers (the screen, popup and loading-screen services) show
// nothing.
template <class T>
class SceneCache {
public:
    using OnLoad = std::function<engine::Task<>(T&)>;

    explicit SceneCache(engine::ContentSystem& content) : _content(content) {}

    void SetOnLoadAction(OnLoad onLoad) { _onLoad = std::move(onLoad); }

    template <class M>
    void RegisterScene(std::string sceneReference) {
        static_assert(std::is_base_of_v<T, M>, "a cached controller derives from the cache's base");
        std::type_index type(typeid(M));
        if (_scenes.contains(type)) {
            throw engine::GameError("Scene " + engine::TypeName<M>() + " is already registered");
        }
        _scenes.emplace(type, Registered{std::move(sceneReference), [](const engine::Scene& scene) -> T* {
                                             return SceneHelper::GetRoot<M>(scene);
                                         }});
    }

    template <class M>
    void MakeNonUnloadable() {
        _nonUnloadableScenes.insert(std::type_index(typeid(M)));
    }

    template <class M>
    engine::Task<M*> GetSceneController() {
        T* controller = co_await GetSceneController(typeid(M));
        co_return dynamic_cast<M*>(controller);
    }

    template <class M>
    engine::Task<> ReleaseScene() {
        return ReleaseScene(typeid(M));
    }

    // The same by type, for providers whose interface can't be a template.
    engine::Task<T*> GetSceneController(const std::type_info& typeInfo) {
        std::type_index type(typeInfo);
        if (auto loaded = _loadedScenes.find(type); loaded != _loadedScenes.end()) {
            co_return loaded->second.controller;
        }
        co_return co_await LoadScene(typeInfo);
    }

    engine::Task<> ReleaseScene(const std::type_info& typeInfo) {
        std::type_index type(typeInfo);
        if (_nonUnloadableScenes.contains(type)) {
            co_return;
        }
        co_await UnloadScene(type);
    }

    bool IsLoaded(const std::type_info& type) const { return _loadedScenes.contains(std::type_index(type)); }

private:
    struct Registered {
        std::string reference;
        std::function<T*(const engine::Scene&)> findController;
    };
    struct Loaded {
        T* controller = nullptr;
        engine::SceneHandle handle;
    };

    engine::Task<T*> LoadScene(const std::type_info& typeInfo) {
        std::type_index type(typeInfo);
        auto registered = _scenes.find(type);
        if (registered == _scenes.end()) {
            throw engine::GameError("Scene " + engine::PlainTypeName(typeInfo) + " is not registered");
        }
        Registered scene = registered->second;
        if (scene.reference.empty()) {
            // Once: the loading screen is asked for at every load.
            if (_reportedNotBuilt.insert(type).second) {
                engine::Log::Error("{} is not built yet: no scene is set for it", engine::PlainTypeName(typeInfo));
            }
            co_return nullptr;
        }
        engine::SceneHandle handle = co_await _content.LoadSceneAsync(scene.reference);
        T* controller = nullptr;
        try {
            controller = scene.findController(*handle.scene());
        } catch (...) {
            // A scene without its controller would stay loaded with nobody able to release it.
            _content.UnloadScene(handle);
            throw;
        }
        _loadedScenes[type] = Loaded{controller, handle};
        if (_onLoad) {
            co_await _onLoad(*controller);
        }
        co_return controller;
    }

    engine::Task<> UnloadScene(std::type_index type) {
        if (auto loaded = _loadedScenes.find(type); loaded != _loadedScenes.end()) {
            engine::SceneHandle handle = loaded->second.handle;
            co_await _content.UnloadSceneAsync(handle);
        }
        _loadedScenes.erase(type);
    }

    engine::ContentSystem& _content;
    std::unordered_map<std::type_index, Registered> _scenes;
    std::unordered_map<std::type_index, Loaded> _loadedScenes;
    std::unordered_set<std::type_index> _nonUnloadableScenes;
    std::unordered_set<std::type_index> _reportedNotBuilt;
    OnLoad _onLoad;
};

}  // namespace clamber
