#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/RefTarget.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// A thing in a scene: a name, an active flag, a layer and tag, a Transform, and the components it owns.
// Its scene owns it; create one with Scene::CreateObject or GameObject::Create, remove it with Destroy.
class GameObject : public RefTarget {
public:
    GameObject(std::string name, Scene& scene);
    ~GameObject() override;

    // A new object in `parent`'s scene (or the active scene), under `parent`.
    static GameObject& Create(std::string name, Transform* parent = nullptr);

    const std::string& name() const { return _name; }
    void SetName(std::string value) { _name = std::move(value); }
    // The scene file's id of the object (empty for objects made at run time).
    const std::string& id() const { return _id; }
    void SetId(std::string value) { _id = std::move(value); }

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }
    Scene& scene() const { return *_scene; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool value);

    // 0 to 31; names in assets/layers.json.
    int32_t layer() const { return _layer; }
    void SetLayer(int32_t value);
    const std::string& tag() const { return _tag; }
    void SetTag(std::string value) { _tag = std::move(value); }
    bool CompareTag(std::string_view value) const { return _tag == value; }

    // Destroy was requested; the object goes away at the end of the frame.
    bool destroyRequested() const { return _destroyRequested; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& AddComponent(std::unique_ptr<Component> component);

    // The first component that is a T (a class or an interface it implements), or nullptr.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get()); match != nullptr && !component->_destroyed) {
                return match;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        AppendComponents(found);
        return found;
    }
    // Depth first, this object included; inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (Transform* child : _transform.children()) {
            if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &_transform; t != nullptr; t = t->parent()) {
            if (T* found = t->gameObject().GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

private:
    friend class Transform;
    friend class Scene;
    friend class Engine;
    friend class Component;
    friend class SceneManager;

    template <class T>
    void AppendComponents(std::vector<T*>& found) const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get()); match != nullptr && !component->_destroyed) {
                found.push_back(match);
            }
        }
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) {
            return;
        }
        AppendComponents(found);
        for (Transform* child : _transform.children()) {
            child->gameObject().CollectInChildren(found, includeInactive);
        }
    }

    void MarkDestroyed() {
        _destroyed = true;
        EndLife();
    }
    void OnParentChanged();
    int32_t RootIndex() const;
    // Brings every component's lifecycle in line with the object's state, then does the same for children.
    void RefreshHierarchy();
    void RefreshComponents();
    void RefreshComponent(Component& component);
    bool CanLive() const;
    void MoveToScene(Scene& scene);

    std::string _name;
    std::string _id;
    Scene* _scene;
    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _tag = "Untagged";
    int32_t _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyRequested = false;
    bool _destroyed = false;
};

// Destruction takes effect at the end of the frame; the object stays usable until then.
void Destroy(GameObject& object);
void Destroy(Component& component);

}  // namespace engine
