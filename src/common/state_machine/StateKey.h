#pragma once

#include <string>
#include <typeindex>

#include "engine/core/TypeName.h"

namespace clamber {

// The identity under which a state machine keeps a handler: the type the caller names when registering or
// requesting it (never the handler's run-time class), and that type's plain name for messages.
struct StateKey {
    std::type_index type;
    const std::string* name;

    template <class T>
    static StateKey Of() {
        return {typeid(T), &engine::TypeName<T>()};
    }
    bool operator==(const StateKey& other) const { return type == other.type; }
};

}  // namespace clamber
