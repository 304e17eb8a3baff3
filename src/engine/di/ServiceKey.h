#pragma once

#include <string>
#include <typeindex>

#include "engine/core/TypeName.h"

namespace engine {

// The type a registration answers for, with its plain name kept for error messages.
struct ServiceKey {
    std::type_index type;
    const std::string* name;

    template <class T>
    static ServiceKey Of() {
        return ServiceKey{std::type_index(typeid(T)), &TypeName<T>()};
    }
};

}  // namespace engine
