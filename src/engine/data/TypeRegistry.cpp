#include "engine/data/TypeRegistry.h"

#include <typeinfo>

#include "engine/core/GameError.h"
#include "engine/core/TypeName.h"
#include "engine/data/DataAsset.h"
#include "engine/data/FieldBinder.h"

namespace engine {

void DataAsset::Bind(FieldBinder&) {}

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::Add(ComponentType type, std::type_index index) {
    // Registering the same type again (a second engine in one test run) is harmless.
    auto found = _names.find(index);
    if (found != _names.end() && found->second == type.name) {
        return;
    }
    if (_components.count(type.name) != 0 || _assets.count(type.name) != 0) {
        throw GameError("Type " + type.name + " is already registered");
    }
    _names[index] = type.name;
    std::string name = type.name;
    _components.emplace(std::move(name), std::move(type));
}

void TypeRegistry::Add(DataAssetType type, std::type_index index) {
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

const ComponentType* TypeRegistry::FindComponent(std::string_view name) const {
    auto found = _components.find(std::string(name));
    return found != _components.end() ? &found->second : nullptr;
}

const ComponentType* TypeRegistry::FindComponent(const Component& component) const {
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
