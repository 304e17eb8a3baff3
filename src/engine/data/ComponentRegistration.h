#pragma once

#include <algorithm>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"
#include "engine/data/ComponentType.h"

namespace engine {

// Declares, while a component type is registered, what else scene files may call it and what it needs:
//   registry.RegisterComponent<StickyMovementController>().As<IMovable>().Needs<Rigidbody2D>();
// The scene loader refuses an object that lacks a need, so the component itself can rely on it. Declaring the
// same thing again (a library registered twice in one run) changes nothing.
template <class T>
class ComponentRegistration {
public:
    explicit ComponentRegistration(ComponentType& type) : _type(type) {}

    // Bases and interfaces a reference may name it by ({"ref": …, "component": "Collider2D"}).
    template <class... Bases>
    ComponentRegistration& As() {
        static_assert((std::is_base_of_v<Bases, T> && ...), "As<Base>() names a base of the registered type");
        (AddOnce(_type.aliases, TypeName<Bases>()), ...);
        return *this;
    }

    // Components that must stand on the same object: of these types, or of types that derive from them.
    template <class... Siblings>
    ComponentRegistration& Needs() {
        static_assert((!std::is_same_v<Siblings, T> && ...), "a component can't need itself");
        (AddNeed<Siblings>(), ...);
        return *this;
    }

    // A reference field that a scene file must set to something other than null.
    ComponentRegistration& NeedsField(const std::string& field) {
        AddOnce(_type.neededFields, field);
        return *this;
    }

private:
    static void AddOnce(std::vector<std::string>& list, const std::string& value) {
        if (std::find(list.begin(), list.end(), value) == list.end()) {
            list.push_back(value);
        }
    }

    template <class Sibling>
    void AddNeed() {
        std::type_index index(typeid(Sibling));
        for (const ComponentNeed& need : _type.needs) {
            if (need.type == index) {
                return;
            }
        }
        _type.needs.push_back({index, TypeName<Sibling>(),
                               [](const GameObject& object) { return object.GetComponent<Sibling>() != nullptr; }});
    }

    ComponentType& _type;
};

}  // namespace engine
