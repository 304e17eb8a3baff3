#pragma once

#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameError.h"
#include "engine/serialization/Surrogates.h"

namespace engine {

// How one engine value type appears in a stream: the class name and library written for it and the names of its
// float components, in order.
struct Surrogate {
    std::string name;  // the surrogate's own name, for messages ("Vector2_SS")
    std::string typeName;
    std::string library;
    std::vector<std::string> members;
};

// The surrogates a stream is written and read with, one per value type. Read-only once built.
class SurrogateSelector {
public:
    template <SurrogateValue T>
    void AddSurrogate(Surrogate surrogate) {
        if (surrogate.members.size() != static_cast<size_t>(SurrogateTraits<T>::kCount)) {
            throw GameError("Surrogate " + surrogate.name + " needs " + std::to_string(SurrogateTraits<T>::kCount) +
                            " members");
        }
        _surrogates[std::type_index(typeid(T))] = std::move(surrogate);
    }

    template <SurrogateValue T>
    const Surrogate* GetSurrogate() const {
        return Find(typeid(T));
    }

    const Surrogate* Find(const std::type_info& type) const {
        auto found = _surrogates.find(std::type_index(type));
        return found != _surrogates.end() ? &found->second : nullptr;
    }

private:
    std::unordered_map<std::type_index, Surrogate> _surrogates;
};

}  // namespace engine
