/*
 * Keeps each component's lifecycle in step with its object's active flag, parent, scene and
 * destruction. A change of flag or parent ends in RefreshHierarchy, which recomputes the cached
 * active state from this object downward. RefreshComponent then calls Awake, OnEnable or OnDisable
 * where a component's state differs, and tells the engine which components are live.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameError.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(std::string name, Scene& scene) : _name(std::move(name)), _scene(&scene), _transform(*this) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
    Scene& scene = parent != nullptr ? parent->gameObject().scene() : Engine::Current().scenes().activeScene();
    return scene.CreateObject(std::move(name), parent);
}

void GameObject::SetActive(bool value) {
    if (_activeSelf == value) {
        return;
    }
    _activeSelf = value;
    RefreshHierarchy();
}

void GameObject::SetLayer(int32_t value) {
    if (value < 0 || value > 31) {
        throw GameError("Layer " + std::to_string(value) + " of " + _name + " is outside 0..31");
    }
    _layer = value;
}

// On an object that can live, Awake and OnEnable run before this returns, so the back pointer is
// set and ownership taken first.
Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *component;
    added._gameObject = this;
    _components.push_back(std::move(component));
    RefreshComponent(added);
    return added;
}

// The scene changes before the refresh, because CanLive asks the object's current scene whether it
// is running.
void GameObject::OnParentChanged() {
    Transform* parent = _transform.parent();
    if (parent != nullptr && &parent->gameObject().scene() != _scene) {
        MoveToScene(parent->gameObject().scene());
    }
    RefreshHierarchy();
}

// Counts the parentless objects ahead of this one in the scene's list: with root A, its child B
// and root C in that order, C gets 1. Returns -1 when the scene doesn't hold the object.
int32_t GameObject::RootIndex() const {
    int32_t index = 0;
    for (const auto& object : _scene->_objects) {
        if (object.get() == this) {
            return index;
        }
        index += object->_transform.parent() == nullptr ? 1 : 0;
    }
    return -1;
}

bool GameObject::CanLive() const { return _activeInHierarchy && _scene->_running && !_destroyed; }

void GameObject::RefreshHierarchy() {
    Transform* parent = _transform.parent();
    // Reads the parent's cached flag, so a parent has to be refreshed before its children.
    _activeInHierarchy = _activeSelf && (parent == nullptr || parent->gameObject()._activeInHierarchy);
    RefreshComponents();
    // Callbacks may reparent or add children: walk a copy.
    std::vector<Transform*> children = _transform.children();
    for (Transform* child : children) {
        if (child->parent() == &_transform) {
            child->gameObject().RefreshHierarchy();
        }
    }
}

void GameObject::RefreshComponents() {
    // By index: a callback may add components.
    for (size_t i = 0; i < _components.size(); ++i) {
        RefreshComponent(*_components[i]);
    }
}

void GameObject::RefreshComponent(Component& component) {
    if (component._destroyed) {
        return;
    }
    if (CanLive() && !component._awoken) {
        // Set before the call, so a refresh triggered inside Awake doesn't run it again; an Awake
        // that throws is logged and not retried.
        component._awoken = true;
        try {
            component.Awake();
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());
        }
    }
    // CanLive is asked again because Awake may have deactivated the object or disabled the
    // component.
    bool shouldLive = CanLive() && component._enabled && !component._destroyed;
    if (shouldLive == component._live) {
        return;
    }
    Engine& engine = Engine::Current();
    // Recorded before the callback, so a nested refresh compares against the new state instead of
    // repeating the change.
    component._live = shouldLive;
    try {
        if (shouldLive) {
            engine.AddLive(component);
            component.OnEnable();
        } else {
            engine.RemoveLive(component);
            component.OnDisable();
        }
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

void GameObject::MoveToScene(Scene& scene) {
    if (&scene == _scene) {
        return;
    }
    // Descendants are moved one by one below, since a scene lists child objects beside its roots.
    scene.Adopt(_scene->Release(*this));
    _scene = &scene;
    for (Transform* child : _transform.children()) {
        child->gameObject().MoveToScene(scene);
    }
}

void Destroy(GameObject& object) { Engine::Current().QueueDestroy(object); }

void Destroy(Component& component) { Engine::Current().QueueDestroy(component); }

}  // namespace engine
