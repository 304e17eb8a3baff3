#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeName.h"
#include "engine/data/Asset.h"
#include "engine/data/ComponentRegistration.h"
#include "engine/data/ComponentType.h"
#include "engine/di/IObjectResolver.h"

namespace engine {

class DataAsset;

struct DataAssetType {
    std::string name;
    std::function<std::shared_ptr<DataAsset>()> create;
};

// Every component and data-asset type that scene and asset files may name, registered once per engine
// by each library's registration function (for example RegisterPhysicsTypes()). The running engine owns it.
class TypeRegistry {
public:
    static TypeRegistry& Current();

    // The name scene files use is the class's own unless given ("Image" for UiImage).
    template <class T>
    ComponentRegistration<T> RegisterComponent(std::string name = TypeName<T>()) {
        ComponentType type{std::move(name), {}, {}, {}, [] { return std::make_unique<T>(); }, {}};
        if constexpr (detail::IsInjectable<T>()) {
            type.inject = [](IObjectResolver& resolver, Component& component) {
                resolver.Inject(static_cast<T&>(component));
            };
        }
        return ComponentRegistration<T>(Add(std::move(type), typeid(T)));
    }
    template <class T>
    void RegisterDataAsset(std::string name = TypeName<T>()) {
        Add(DataAssetType{std::move(name), [] { return std::make_shared<T>(); }}, typeid(T));
    }

    // The names of the component and data-asset types that `registration` registers, whether or not they were
    // registered before: what one library contributes.
    std::vector<std::string> TypesRegisteredBy(const std::function<void()>& registration);

    const ComponentType* FindComponent(std::string_view name) const;
    // The registration of a component's own class, or nullptr.
    const ComponentType* FindComponent(const Component& component) const;
    const DataAssetType* FindDataAsset(std::string_view name) const;
    // The registered name of a component's or asset's class; falls back to its plain class name.
    std::string NameOf(const Component& component) const;
    std::string NameOf(const DataAsset& asset) const;
    // Whether a component answers to `name`: its registered name or one of its aliases.
    bool Answers(const Component& component, std::string_view name) const;
    // What a scene file names the needed type by: its registered name, else its class name.
    std::string NameOf(const ComponentNeed& need) const;

private:
    ComponentType& Add(ComponentType type, std::type_index index);
    void Add(DataAssetType type, std::type_index index);
    void Recorded(const std::string& name);

    std::unordered_map<std::string, ComponentType> _components;
    std::unordered_map<std::string, DataAssetType> _assets;
    std::unordered_map<std::type_index, std::string> _names;
    std::vector<std::string>* _recording = nullptr;
};

}  // namespace engine
