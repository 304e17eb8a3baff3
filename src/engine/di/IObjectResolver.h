#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/core/TypeName.h"
#include "engine/di/ServiceKey.h"

namespace engine {

class Container;

// What an object may ask of the container that builds it: services by type, and injection of objects it
// made itself.
class IObjectResolver {
public:
    virtual ~IObjectResolver() = default;

    // Fails with a GameError when nothing is registered for T here or in a parent scope.
    template <class T>
    std::shared_ptr<T> Resolve() {
        return std::static_pointer_cast<T>(ResolveKey(ServiceKey::Of<T>(), true));
    }

    // Null when nothing is registered for T; an object that is registered but fails to build still throws.
    template <class T>
    std::shared_ptr<T> TryResolve() {
        return std::static_pointer_cast<T>(ResolveKey(ServiceKey::Of<T>(), false));
    }

    // Calls existing.Construct(...) with its parameters resolved; does nothing for a type without Construct.
    template <class T>
    void Inject(T& existing);

    // The resolved object, pointing at the `key` part of it; null only if !required and nothing is registered.
    virtual std::shared_ptr<void> ResolveKey(const ServiceKey& key, bool required) = 0;

    // The container behind this resolver, for Construct methods that take a Container&.
    virtual Container& scope() = 0;

protected:
    // Runs `construct` with `typeName` named as the type being built in resolution errors.
    virtual void RunInjection(const std::string& typeName, const std::function<void()>& construct) = 0;
};

namespace detail {

// A class named Construct in T or a base, whether or not &T::Construct is usable: the name clashes with the
// fallback's, so taking the address through the mixed class is ambiguous exactly when T has one.
struct ConstructFallback {
    void Construct();
};
template <class T>
struct ConstructProbe : T, ConstructFallback {};

template <class T>
constexpr bool NamesConstruct() {
    if constexpr (!std::is_class_v<T> || std::is_final_v<T>) {
        return false;
    } else {
        return !requires {
            &ConstructProbe<T>::Construct;
        };
    }
}

template <class T>
concept HasUsableConstruct = requires {
    &T::Construct;
};

template <class Param>
struct ConstructArgument {
    static_assert(sizeof(Param) == 0,
                  "Construct parameters must be std::shared_ptr<T>, IObjectResolver& or Container&");
};

template <class T>
struct SharedPtrArgument {
    using Held = std::shared_ptr<T>;
    static Held Get(IObjectResolver& resolver) { return resolver.template Resolve<T>(); }
    static Held&& Pass(Held& held) { return std::move(held); }
};
template <class T>
struct ConstructArgument<std::shared_ptr<T>> : SharedPtrArgument<T> {};
template <class T>
struct ConstructArgument<const std::shared_ptr<T>&> : SharedPtrArgument<T> {};
template <class T>
struct ConstructArgument<std::shared_ptr<T>&&> : SharedPtrArgument<T> {};

template <>
struct ConstructArgument<IObjectResolver&> {
    using Held = IObjectResolver*;
    static Held Get(IObjectResolver& resolver) { return &resolver; }
    static IObjectResolver& Pass(Held held) { return *held; }
};
template <>
struct ConstructArgument<Container&> {
    using Held = Container*;
    static Held Get(IObjectResolver& resolver) { return &resolver.scope(); }
    static Container& Pass(Held held) { return *held; }
};

template <class T, class Method, class... Args>
void CallConstructWith(T& object, Method method, IObjectResolver& resolver) {
    // A braced list resolves the parameters left to right, so creation (and disposal) order is stable.
    std::tuple<typename ConstructArgument<Args>::Held...> held{ConstructArgument<Args>::Get(resolver)...};
    std::apply([&](auto&... each) { (object.*method)(ConstructArgument<Args>::Pass(each)...); }, held);
}

template <class T, class Base, class R, class... Args>
void CallConstruct(T& object, R (Base::*method)(Args...), IObjectResolver& resolver) {
    CallConstructWith<T, decltype(method), Args...>(object, method, resolver);
}
template <class T, class Base, class R, class... Args>
void CallConstruct(T& object, R (Base::*method)(Args...) noexcept, IObjectResolver& resolver) {
    CallConstructWith<T, decltype(method), Args...>(object, method, resolver);
}

// Injects `object` inside whatever build frame the caller has set up.
template <class T>
void InjectInPlace(T& object, IObjectResolver& resolver) {
    if constexpr (HasUsableConstruct<T>) {
        CallConstruct(object, &T::Construct, resolver);
    } else {
        static_assert(!NamesConstruct<T>(),
                      "Construct must be a public, non-template member function declared once (no overloads)");
    }
}

template <class T>
constexpr bool IsInjectable() {
    return HasUsableConstruct<T> || NamesConstruct<T>();
}

}  // namespace detail

template <class T>
void IObjectResolver::Inject(T& existing) {
    if constexpr (detail::IsInjectable<T>()) {
        RunInjection(TypeName<T>(), [&] { detail::InjectInPlace(existing, *this); });
    }
}

}  // namespace engine
