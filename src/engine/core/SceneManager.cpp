/*
 * Owns the loaded scenes and hands out references and raw pointers to them, which stay valid while
 * the list grows because each Scene sits behind its own unique_ptr. Handles count up from 1 and
 * are not reused after an unload. The active scene is a plain pointer into the same list:
 * unloading that scene clears it, and the next request falls back to the front one.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

namespace engine {

SceneManager::SceneManager() = default;

SceneManager::~SceneManager() {
    // Unload in reverse load order, as the game would leave them.
    while (!_scenes.empty()) {
        UnloadScene(*_scenes.back());
    }
}

Scene& SceneManager::CreateScene(std::string name, std::string path) {
    _scenes.push_back(std::make_unique<Scene>(std::move(name), std::move(path), _nextHandle++));
    return *_scenes.back();
}

void SceneManager::UnloadScene(Scene& scene) {
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& held) { return held.get() == &scene; });
    if (it == _scenes.end()) {
        return;
    }
    // Off the list and off _active before its objects are destroyed, so callbacks during
    // DestroyAllNow no longer find this scene here.
    std::unique_ptr<Scene> unloading = std::move(*it);
    _scenes.erase(it);
    if (_active == unloading.get()) {
        _active = nullptr;
    }
    unloading->DestroyAllNow();
}

void SceneManager::MoveGameObjectToScene(GameObject& object, Scene& scene) {
    // Detached first, keeping its world pose, so no parent link spans two scenes.
    if (object.transform().parent() != nullptr) {
        object.transform().SetParent(nullptr);
    }
    object.MoveToScene(scene);
    object.RefreshHierarchy();
}

Scene* SceneManager::FindByHandle(uint32_t handle) const {
    for (const auto& scene : _scenes) {
        if (scene->handle() == handle) {
            return scene.get();
        }
    }
    return nullptr;
}

Scene* SceneManager::FindByName(std::string_view name) const {
    for (const auto& scene : _scenes) {
        if (scene->name() == name) {
            return scene.get();
        }
    }
    return nullptr;
}

Scene& SceneManager::activeScene() {
    if (_active == nullptr) {
        if (_scenes.empty()) {
            Scene& made = CreateScene("Runtime");
            made.Run();
        }
        _active = _scenes.front().get();
    }
    return *_active;
}

}  // namespace engine
