/*
 * Owns a scene's objects in one flat list, while the parent links live in their transforms.
 * Objects are added by CreateObject or Adopt, Run brings the roots to life once, and teardown
 * marks everything destroyed before anything is freed.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

Scene::Scene(std::string name, std::string path, uint32_t handle)
    : _name(std::move(name)), _path(std::move(path)), _handle(handle) {}

Scene::~Scene() { DestroyAllNow(); }

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    auto object = std::make_unique<GameObject>(std::move(name), *this);
    GameObject& created = *object;
    _objects.push_back(std::move(object));
    if (parent != nullptr) {
        // Keeps local pose identity under the parent, like an object placed in the editor.
        created.transform().SetParent(parent, false);
    } else {
        created.RefreshHierarchy();
    }
    return created;
}

// Returns a separate list, so callers can go through it while _objects changes.
std::vector<GameObject*> Scene::rootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : _objects) {
        if (object->transform().parent() == nullptr) {
            roots.push_back(object.get());
        }
    }
    return roots;
}

// For "player/graphics" the root "player" is found first, then its child "graphics". A step
// without a match leaves current null, which ends the walk.
GameObject* Scene::FindByIdPath(std::string_view idPath) const {
    size_t slash = idPath.find('/');
    std::string_view rootId = idPath.substr(0, slash);
    GameObject* current = nullptr;
    for (const auto& object : _objects) {
        if (object->transform().parent() == nullptr && object->id() == rootId && !object->_destroyed) {
            current = object.get();
            break;
        }
    }
    while (current != nullptr && slash != std::string_view::npos) {
        idPath = idPath.substr(slash + 1);
        slash = idPath.find('/');
        std::string_view childId = idPath.substr(0, slash);
        GameObject* next = nullptr;
        for (Transform* child : current->transform().children()) {
            if (child->gameObject().id() == childId) {
                next = &child->gameObject();
                break;
            }
        }
        current = next;
    }
    return current;
}

void Scene::Run() {
    if (_running) {
        return;
    }
    // Set before the refresh, so code started by it already sees a running scene and a nested Run
    // returns at once.
    _running = true;
    for (GameObject* root : rootObjects()) {
        root->RefreshHierarchy();
    }
}

void Scene::Adopt(std::unique_ptr<GameObject> object) { _objects.push_back(std::move(object)); }

// The object must belong to this scene, since the search result is used unchecked. The others keep
// their order.
std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
    auto it = std::find_if(_objects.begin(), _objects.end(), [&](const auto& held) { return held.get() == &object; });
    std::unique_ptr<GameObject> released = std::move(*it);
    _objects.erase(it);
    return released;
}

void Scene::DestroyAllNow() {
    // Makes a second call, such as the destructor's after an earlier teardown, do nothing.
    if (_objects.empty()) {
        return;
    }
    if (Engine* engine = Engine::TryCurrent()) {
        engine->ForgetQueued(*this);
    }
    for (const auto& object : _objects) {
        object->MarkDestroyed();
    }
    for (GameObject* root : rootObjects()) {
        root->RefreshHierarchy();
    }
    for (const auto& object : _objects) {
        for (const auto& component : object->_components) {
            // Components that never awoke get no OnDestroy, and the mark set before the call keeps
            // it from coming twice.
            if (component->_awoken && !component->_destroyed) {
                component->MarkDestroyed();
                try {
                    component->OnDestroy();
                } catch (const std::exception& error) {
                    // One failing component must not stop the others, nor let an exception leave
                    // the destructor, which would end the program.
                    Log::Error("{}", error.what());
                }
            }
        }
    }
    // Children before parents, so no transform outlives the parent it points to.
    for (auto it = _objects.rbegin(); it != _objects.rend(); ++it) {
        (*it)->_components.clear();
    }
    // By now all components are gone, so their destructors ran while every object still existed.
    _objects.clear();
}

}  // namespace engine
