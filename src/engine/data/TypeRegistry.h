#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/Asset.h"
#include "engine/di/IObjectResolver.h"

namespace engine {

class DataAsset;

struct ComponentType {
    std::string name;
    // Names a reference may use for it too: its base classes and interfaces ("Collider2D").
    std::vector<std::string> aliases;
    std::function<std::unique_ptr<Component>()> create;
    // Calls the component's Construct with services of a scope; empty for types without one.
    std::function<void(IObjectResolver&, Component&)> inject;
};

struct DataAssetType {
    std::string name;
    std::function<std::shared_ptr<DataAsset>()> create;
};

// Every component and data-asset type that scene and asset files may name, registered once at start-up
// by each library's registration function (for example RegisterPhysicsTypes()).
class TypeRegistry {
public:
    static TypeRegistry& Instance();

    template <class T>
    void RegisterComponent(std::string name, std::vector<std::string> aliases = {}) {
        ComponentType type{std::move(name), std::move(aliases), [] { return std::make_unique<T>(); }, {}};
        if constexpr (detail::IsInjectable<T>()) {
            type.inject = [](IObjectResolver& resolver, Component& component) {
                resolver.Inject(static_cast<T&>(component));
            };
        }
        Add(std::move(type), typeid(T));
    }
    template <class T>
    void RegisterDataAsset(std::string name) {
        Add(DataAssetType{std::move(name), [] { return std::make_shared<T>(); }}, typeid(T));
    }

    const ComponentType* FindComponent(std::string_view name) const;
    // The registration of a component's own class, or nullptr.
    const ComponentType* FindComponent(const Component& component) const;
    const DataAssetType* FindDataAsset(std::string_view name) const;
    // The registered name of a component's or asset's class; falls back to its plain class name.
    std::string NameOf(const Component& component) const;
    std::string NameOf(const DataAsset& asset) const;
    // Whether a component answers to `name`: its registered name or one of its aliases.
    bool Answers(const Component& component, std::string_view name) const;

private:
    void Add(ComponentType type, std::type_index index);
    void Add(DataAssetType type, std::type_index index);

    std::unordered_map<std::string, ComponentType> _components;
    std::unordered_map<std::string, DataAssetType> _assets;
    std::unordered_map<std::type_index, std::string> _names;
};

}  // namespace engine
