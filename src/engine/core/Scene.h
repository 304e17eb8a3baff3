#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

// A set of objects loaded together and unloaded together. Objects of a scene only start to live
// (Awake, OnEnable, updates) once the scene runs; a scene being loaded is filled first, then started.
class Scene {
public:
    Scene(std::string name, std::string path, uint32_t handle);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return _name; }
    // The file it came from, empty for scenes made at run time.
    const std::string& path() const { return _path; }
    uint32_t handle() const { return _handle; }
    bool isRunning() const { return _running; }

    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    std::vector<GameObject*> rootObjects() const;
    // Every object in creation order (scene order).
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return _objects; }
    // A root object by its scene-file id path ("player/graphics"), or nullptr.
    GameObject* FindByIdPath(std::string_view idPath) const;

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& object : _objects) {
            if (includeInactive || object->activeInHierarchy()) {
                if (T* found = object->GetComponent<T>()) {
                    return found;
                }
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& object : _objects) {
            if (includeInactive || object->activeInHierarchy()) {
                for (T* component : object->GetComponents<T>()) {
                    found.push_back(component);
                }
            }
        }
        return found;
    }

    // Starts the lives of its objects: Awake and OnEnable of everything active, in scene order.
    void Run();

private:
    friend class GameObject;
    friend class Engine;
    friend class SceneManager;

    void Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject& object);
    void DestroyAllNow();

    std::string _name;
    std::string _path;
    uint32_t _handle;
    bool _running = false;
    std::vector<std::unique_ptr<GameObject>> _objects;
};

}  // namespace engine
