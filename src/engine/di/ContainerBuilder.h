#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/GameError.h"
#include "engine/core/TypeName.h"
#include "engine/di/IObjectResolver.h"
#include "engine/di/Lifetime.h"
#include "engine/di/Registration.h"
#include "engine/di/RegistrationBuilder.h"

namespace engine {

class Container;

// Collects the registrations, entry points and build callbacks of one scope, then builds its container.
// A type may be answered for by only one registration of a scope (Build fails otherwise); a child scope may
// answer for a type its parent answers for too, and then the child's registration is the one resolved there.
class ContainerBuilder {
public:
    ContainerBuilder() = default;
    ContainerBuilder(const ContainerBuilder&) = delete;
    ContainerBuilder& operator=(const ContainerBuilder&) = delete;

    // TImpl is default-constructed, then injected through its Construct, when first needed.
    template <class TImpl>
    RegistrationBuilder<TImpl> Register(Lifetime lifetime) {
        static_assert(std::is_default_constructible_v<TImpl>, "Register needs a default-constructible type");
        Registration& registration = Add<TImpl>(lifetime);
        registration.create = [](IObjectResolver& owner) -> std::shared_ptr<void> {
            auto object = std::make_shared<TImpl>();
            detail::InjectInPlace(*object, owner);
            return object;
        };
        return RegistrationBuilder<TImpl>(registration);
    }

    // An object made by the installer: resolved as it is, never injected, never disposed by the container.
    template <class T>
    RegistrationBuilder<T> RegisterInstance(std::shared_ptr<T> instance) {
        if (!instance) {
            throw GameError("RegisterInstance got no " + TypeName<T>());
        }
        Registration& registration = Add<T>(Lifetime::Singleton);
        registration.preset = std::move(instance);
        return RegistrationBuilder<T>(registration);
    }

    // The factory runs on every resolution by default; with Singleton or Scoped its first result is kept
    // (and disposed) like any object the container builds.
    template <class T>
    RegistrationBuilder<T> RegisterFactory(std::function<std::shared_ptr<T>(IObjectResolver&)> factory,
                                           Lifetime lifetime = Lifetime::Transient) {
        if (!factory) {
            throw GameError("RegisterFactory got no function for " + TypeName<T>());
        }
        Registration& registration = Add<T>(lifetime);
        registration.create = [factory = std::move(factory)](IObjectResolver& owner) -> std::shared_ptr<void> {
            std::shared_ptr<T> object = factory(owner);
            if (!object) {
                throw GameError("Factory of " + TypeName<T>() + " returned null");
            }
            return object;
        };
        return RegistrationBuilder<T>(registration);
    }

    // A component owned by a scene object: resolved through a shared_ptr that owns nothing, so the container
    // never deletes or disposes it. It must outlive the container.
    template <class T>
    RegistrationBuilder<T> RegisterComponent(T* sceneOwned) {
        if (sceneOwned == nullptr) {
            throw GameError("RegisterComponent got no " + TypeName<T>());
        }
        Registration& registration = Add<T>(Lifetime::Singleton);
        registration.preset = std::shared_ptr<T>(sceneOwned, [](T*) {});
        return RegistrationBuilder<T>(registration);
    }

    // A singleton created right after the build callbacks ran; started if it is an IStartable or an
    // IAsyncStartable, ticked every frame if it is an ITickable.
    template <class T>
    RegistrationBuilder<T> RegisterEntryPoint() {
        static_assert(std::is_base_of_v<IStartable, T> || std::is_base_of_v<IAsyncStartable, T> ||
                          std::is_base_of_v<ITickable, T>,
                      "An entry point must be an IStartable, an IAsyncStartable or an ITickable");
        RegistrationBuilder<T> added = Register<T>(Lifetime::Singleton);
        _registrations.back()->entryPoint = true;
        return added;
    }

    // An entry point the installer makes itself, for one that needs what only the installer knows (a scene
    // object, a designer value). The factory runs once, when the scope is built.
    template <class T>
    RegistrationBuilder<T> RegisterEntryPoint(std::function<std::shared_ptr<T>(IObjectResolver&)> factory) {
        static_assert(std::is_base_of_v<IStartable, T> || std::is_base_of_v<IAsyncStartable, T> ||
                          std::is_base_of_v<ITickable, T>,
                      "An entry point must be an IStartable, an IAsyncStartable or an ITickable");
        RegistrationBuilder<T> added = RegisterFactory<T>(std::move(factory), Lifetime::Singleton);
        _registrations.back()->entryPoint = true;
        return added;
    }

    // Runs once the container is built, before the entry points start, in registration order.
    void RegisterBuildCallback(std::function<void(Container&)> callback);

    // A root container (no parent). The builder is spent afterwards.
    std::unique_ptr<Container> Build();

private:
    friend class Container;

    template <class T>
    Registration& Add(Lifetime lifetime) {
        auto registration = std::make_unique<Registration>();
        registration->name = &TypeName<T>();
        registration->lifetime = lifetime;
        registration->keys.push_back({ServiceKey::Of<T>(), &detail::CastTo<T, T>});
        registration->findDisposable = &detail::FindBase<T, IDisposableService>;
        registration->findStartable = &detail::FindBase<T, IStartable>;
        registration->findAsyncStartable = &detail::FindBase<T, IAsyncStartable>;
        registration->findTickable = &detail::FindBase<T, ITickable>;
        _registrations.push_back(std::move(registration));
        return *_registrations.back();
    }

    std::unique_ptr<Container> Build(Container* parent);

    std::vector<std::unique_ptr<Registration>> _registrations;
    std::vector<std::function<void(Container&)>> _buildCallbacks;
    bool _built = false;
};

}  // namespace engine
