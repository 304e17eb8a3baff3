#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/di/IAsyncStartable.h"
#include "engine/di/IDisposableService.h"
#include "engine/di/IStartable.h"
#include "engine/di/ITickable.h"
#include "engine/di/Lifetime.h"
#include "engine/di/ServiceKey.h"

namespace engine {

class IObjectResolver;

// One registration of a container, with its implementation's type erased. Objects travel as shared_ptr<void>
// pointing at the implementation; each key's cast turns that into a pointer at the key's base part.
struct Registration {
    // Builds the object, resolving its dependencies from the container that will keep it.
    using Creator = std::function<std::shared_ptr<void>(IObjectResolver& owner)>;
    using Cast = std::shared_ptr<void> (*)(const std::shared_ptr<void>& implementation);
    template <class Base>
    using Find = Base* (*)(void* implementation);

    struct Key {
        ServiceKey service;
        Cast cast;
    };

    const std::string* name = nullptr;  // the implementation's type, for messages
    Lifetime lifetime = Lifetime::Singleton;
    Creator create;                // empty for instances and components
    std::shared_ptr<void> preset;  // the instance or component itself
    std::vector<Key> keys;         // the implementation's own type until As / AsSelf choose others
    bool keysChosen = false;
    bool entryPoint = false;

    Find<IDisposableService> findDisposable = nullptr;
    Find<IStartable> findStartable = nullptr;
    Find<IAsyncStartable> findAsyncStartable = nullptr;
    Find<ITickable> findTickable = nullptr;
};

namespace detail {

template <class Implementation, class Service>
std::shared_ptr<void> CastTo(const std::shared_ptr<void>& implementation) {
    return std::static_pointer_cast<Service>(std::static_pointer_cast<Implementation>(implementation));
}

template <class Implementation, class Base>
Base* FindBase(void* implementation) {
    auto* typed = static_cast<Implementation*>(implementation);
    if constexpr (std::is_base_of_v<Base, Implementation>) {
        return typed;
    } else if constexpr (std::is_polymorphic_v<Implementation>) {
        // A factory's or instance's declared type may be an interface whose object implements more.
        return dynamic_cast<Base*>(typed);
    } else {
        return nullptr;
    }
}

}  // namespace detail

}  // namespace engine
