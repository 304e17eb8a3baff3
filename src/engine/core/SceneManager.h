#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

// The scenes loaded at the moment, in load order. Scenes are additive: loading one never unloads another.
class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    // An empty scene, not yet running: fill it, then Run() it.
    Scene& CreateScene(std::string name, std::string path = {});
    // Destroys every object of the scene at once (OnDisable, OnDestroy) and forgets it.
    void UnloadScene(Scene& scene);
    // Moves a root object (and its children) into another scene; it lives if that scene runs.
    void MoveGameObjectToScene(GameObject& object, Scene& scene);
    Scene* FindByHandle(uint32_t handle) const;
    Scene* FindByName(std::string_view name) const;
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return _scenes; }

    // Where objects made at run time without a parent go: the last scene made active, else the first loaded,
    // else a scene made for them.
    Scene& activeScene();
    void SetActiveScene(Scene& scene) { _active = &scene; }

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& scene : _scenes) {
            if (T* found = scene->FindObjectOfType<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& scene : _scenes) {
            auto more = scene->FindObjectsOfType<T>(includeInactive);
            found.insert(found.end(), more.begin(), more.end());
        }
        return found;
    }

private:
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _active = nullptr;
    uint32_t _nextHandle = 1;
};

}  // namespace engine
