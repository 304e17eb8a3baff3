/*
 * Maps the type names used in data files to the functions that create and inject those types, and
 * maps C++ classes back to their names. Components and data assets live in separate maps but share
 * one set of names, and _names links a class to its entry by type index. Lookups that start from
 * an object go through _names first, then by name. While TypesRegisteredBy runs, _recording points
 * to its local list and both Add overloads report to it.
 */
#include "engine/data/TypeRegistry.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameError.h"
#include "engine/core/TypeName.h"
#include "engine/data/DataAsset.h"
#include "engine/data/FieldBinder.h"

namespace engine {

// The default for assets without fields to read, which needn't override it.
void DataAsset::Bind(FieldBinder&) {}

TypeRegistry& TypeRegistry::Current() {
    return Engine::CurrentService<TypeRegistry>();
}

ComponentType& TypeRegistry::Add(ComponentType type, std::type_index index) {
    // Recorded before the early return below, so a type that was already registered still counts
    // for the library registering it now.
    Recorded(type.name);
    // Registering the same type again (a second engine in one test run) is harmless.
    auto found = _names.find(index);
    if (found != _names.end() && found->second == type.name) {
        return _components.at(type.name);
    }
    // Both maps are checked because a component and a data asset may not share a name.
    if (_components.count(type.name) != 0 || _assets.count(type.name) != 0) {
        throw GameError("Type " + type.name + " is already registered");
    }
    _names[index] = type.name;
    // The key needs its own copy, since type.name moves away with type. The returned reference
    // stays valid when later types are added, as an unordered_map doesn't move its elements.
    std::string name = type.name;
    return _components.emplace(std::move(name), std::move(type)).first->second;
}

void TypeRegistry::Add(DataAssetType type, std::type_index index) {
    Recorded(type.name);
    auto found = _names.find(index);
    if (found != _names.end() && found->second == type.name) {
        return;
    }
    if (_components.count(type.name) != 0 || _assets.count(type.name) != 0) {
        throw GameError("Type " + type.name + " is already registered");
    }
    _names[index] = type.name;
    std::string name = type.name;
    _assets.emplace(std::move(name), std::move(type));
}

void TypeRegistry::Recorded(const std::string& name) {
    // Does nothing outside TypesRegisteredBy. Names keep the order of their first registration,
    // without repeats.
    if (_recording != nullptr && std::find(_recording->begin(), _recording->end(), name) == _recording->end()) {
        _recording->push_back(name);
    }
}

std::vector<std::string> TypeRegistry::TypesRegisteredBy(const std::function<void()>& registration) {
    std::vector<std::string> names;
    // Calls may nest: the inner call collects its names in its own list and they don't reach the
    // outer one. The previous pointer is put back on errors too, or _recording would point to a
    // destroyed local.
    std::vector<std::string>* outer = std::exchange(_recording, &names);
    try {
        registration();
    } catch (...) {
        _recording = outer;
        throw;
    }
    _recording = outer;
    return names;
}

const ComponentType* TypeRegistry::FindComponent(std::string_view name) const {
    auto found = _components.find(std::string(name));
    return found != _components.end() ? &found->second : nullptr;
}

const ComponentType* TypeRegistry::FindComponent(const Component& component) const {
    // typeid gives the object's actual class, so a subclass that isn't registered itself is not
    // found through its registered base.
    auto found = _names.find(typeid(component));
    return found != _names.end() ? FindComponent(found->second) : nullptr;
}

const DataAssetType* TypeRegistry::FindDataAsset(std::string_view name) const {
    auto found = _assets.find(std::string(name));
    return found != _assets.end() ? &found->second : nullptr;
}

std::string TypeRegistry::NameOf(const Component& component) const {
    auto found = _names.find(typeid(component));
    return found != _names.end() ? found->second : PlainTypeName(typeid(component));
}

std::string TypeRegistry::NameOf(const DataAsset& asset) const {
    auto found = _names.find(typeid(asset));
    return found != _names.end() ? found->second : PlainTypeName(typeid(asset));
}

// A need has no object to inspect, so it carries its own type index and fallback class name.
std::string TypeRegistry::NameOf(const ComponentNeed& need) const {
    auto found = _names.find(need.type);
    return found != _names.end() ? found->second : need.className;
}

// An unregistered component is compared by its plain class name. The comparison is exact,
// including case.
bool TypeRegistry::Answers(const Component& component, std::string_view name) const {
    std::string own = NameOf(component);
    if (own == name) {
        return true;
    }
    if (const ComponentType* type = FindComponent(own)) {
        for (const auto& alias : type->aliases) {
            if (alias == name) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace engine
