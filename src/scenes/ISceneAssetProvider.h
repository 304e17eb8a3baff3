#pragma once

#include <string>
#include <typeinfo>

#include "engine/tasks/Task.h"

namespace clamber {

// Hands out the controllers of cached scenes by their type. The typed calls sit on top of the
// by-type ones because a virtual function can't be a template.
template <class T>
class ISceneAssetProvider {
public:
    virtual ~ISceneAssetProvider() = default;

    virtual engine::Task<T*> GetSceneOfType(const std::type_info& type) = 0;
    virtual engine::Task<> ReleaseSceneOfType(const std::type_info& type) = 0;

    template <class M>
    engine::Task<M*> GetScene() {
        T* scene = co_await GetSceneOfType(typeid(M));
        co_return dynamic_cast<M*>(scene);
    }
    template <class M>
    engine::Task<> ReleaseScene() {
        return ReleaseSceneOfType(typeid(M));
    }
};

}  // namespace clamber
