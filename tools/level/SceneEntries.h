#pragma once

#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

namespace engine {
class Component;
class GameObject;
class Scene;
}  // namespace engine

namespace clamber {

// Where the objects and components of a built scene stand in the file it was built from, as JSON pointers, so
// that a command can write what it changed back into the entry it came from.
class SceneEntries {
public:
    enum class EOrigin {
        Own,         // an object entry of the file
        Placement,   // the root of a template's copy, placed by an entry of the file
        InTemplate,  // below the root of a copy: only the template's file has an entry for it
    };
    struct ObjectEntry {
        EOrigin origin;
        // The object's entry; for objects below a copy's root, the entry placing the copy.
        std::string pointer;
        // The template a Placement or InTemplate object comes from.
        std::string templateAddress;
    };

    // `scene` must be built from `document` and not yet started (std::logic_error otherwise).
    SceneEntries(const nlohmann::ordered_json& document, const engine::Scene& scene);

    // nullptr for an object made while the scene ran.
    const ObjectEntry* Object(const engine::GameObject& object) const;
    // The pointer of the component's own entry in the file; empty when a template's file holds it.
    std::string Component(const engine::Component& component) const;

    // The object's id path, as scene files and the loader's messages name it ("level/coins/coin3").
    static std::string PathOf(const engine::GameObject& object);

private:
    void Walk(const nlohmann::ordered_json& entry, const std::string& pointer, const engine::GameObject& object);
    void MarkCopy(const engine::GameObject& object, const ObjectEntry& placement);
    void MapComponents(const nlohmann::ordered_json& entry, const std::string& pointer,
                       const engine::GameObject& object);

    std::unordered_map<const engine::GameObject*, ObjectEntry> _objects;
    std::unordered_map<const engine::Component*, std::string> _components;
};

}  // namespace clamber
