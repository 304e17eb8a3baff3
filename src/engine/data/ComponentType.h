#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class GameObject;
class IObjectResolver;

// A sibling a component can't work without: a component of this type must stand on the same object.
struct ComponentNeed {
    std::type_index type;
    // Its plain class name, for messages when it isn't registered under a name of its own.
    std::string className;
    bool (*presentOn)(const GameObject& object);
};

// What scene files may name: how to create a component type, and what it needs to work.
struct ComponentType {
    std::string name;
    // Names a reference may use for it too: its base classes and interfaces ("Collider2D").
    std::vector<std::string> aliases;
    std::vector<ComponentNeed> needs;
    // Reference fields a scene file must set, because the component is useless without their target.
    std::vector<std::string> neededFields;
    std::function<std::unique_ptr<Component>()> create;
    // Calls the component's Construct with services of a scope; empty for types without one.
    std::function<void(IObjectResolver&, Component&)> inject;
};

}  // namespace engine
