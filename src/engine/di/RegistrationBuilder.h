#pragma once

#include <type_traits>

#include "engine/di/Registration.h"

namespace engine {

// The fluent part of a registration: which types it answers for. Without As or AsSelf a registration
// answers for its own type T; once either is called, it answers for exactly the types named.
template <class T>
class RegistrationBuilder {
public:
    explicit RegistrationBuilder(Registration& registration) : _registration(&registration) {}

    template <class... Services>
    RegistrationBuilder& As() {
        static_assert(sizeof...(Services) > 0, "As needs at least one type");
        (AddKey<Services>(), ...);
        return *this;
    }

    RegistrationBuilder& AsSelf() {
        AddKey<T>();
        return *this;
    }

private:
    template <class Service>
    void AddKey() {
        static_assert(std::is_same_v<Service, T> || std::is_base_of_v<Service, T>,
                      "A registration can only answer for its own type or one of its bases");
        if (!_registration->keysChosen) {
            _registration->keys.clear();
            _registration->keysChosen = true;
        }
        _registration->keys.push_back({ServiceKey::Of<Service>(), &detail::CastTo<T, Service>});
    }

    Registration* _registration;
};

}  // namespace engine
