#pragma once

#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"

namespace clamber {

// Finds the controller of a loaded scene: the one component of a type carried by its root objects.
// Children are not searched, so a controller nested in a prefab never answers for the scene.
class SceneHelper {
public:
    template <class T>
    static T* GetRoot(const engine::Scene& scene) {
        T* result = nullptr;
        if (!TryGetRoot<T>(scene, result)) {
            throw engine::GameError("Can't find instance of type " + engine::TypeName<T>());
        }
        return result;
    }

    template <class T>
    static bool TryGetRoot(const engine::Scene& scene, T*& result) {
        T* found = nullptr;
        for (engine::GameObject* root : scene.rootObjects()) {
            for (T* component : root->GetComponents<T>()) {
                if (found != nullptr) {
                    throw engine::GameError("Found multiple instances of type " + engine::TypeName<T>());
                }
                found = component;
            }
        }
        if (found == nullptr) {
            return false;
        }
        result = found;
        return true;
    }
};

}  // namespace clamber
