#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "engine/data/AssetResolver.h"

namespace engine {

class SceneTemplate;
struct ComponentType;

// Builds objects described in JSON into a scene that doesn't run yet: first every object and component,
// then every component's fields (so references may point anywhere in the same file).
class SceneBuilder {
public:
    // Objects nest at most this deep in one file, counting a placed template's objects where they land. Far
    // more than any real scene needs; deeper nesting would exhaust the stack.
    static constexpr int kMaxObjectDepth = 256;

    SceneBuilder(Scene& target, std::string file, IAssetResolver* assets);

    // The "objects" list of a scene file, as roots of the scene.
    void BuildScene(const nlohmann::json& document);
    // One object entry (a template's root) under `parent`; returns it.
    GameObject& BuildObject(const nlohmann::json& entry, Transform* parent);

    static const nlohmann::json& TemplateRoot(const SceneTemplate& original);

private:
    struct PendingBind {
        Component* component;
        const ComponentType* type;
        const nlohmann::json* entry;
        std::string where;
        std::string file;
        // Inside a template, references start with the template root's own id; they mean the instance.
        std::string aliasFrom;
        std::string aliasTo;
    };

    // `position` names the entry by its place in its list ("children[2]") until its id is known; `depth` is its
    // level, 1 for a root.
    GameObject& Create(const nlohmann::json& entry, Transform* parent, const std::string& parentPath,
                       const std::string& position, const nlohmann::json* overrides, int depth);
    // Adds and queues for binding the components of a "components" list, then checks their needs.
    void AddComponents(GameObject& object, const nlohmann::json& components, const std::string& path);
    void ApplyObjectFields(GameObject& object, const nlohmann::json& entry, const std::string& where);
    void BindAll();
    GameObject* Lookup(std::string_view idPath, const PendingBind& bind) const;

    Scene& _scene;
    std::string _file;
    IAssetResolver* _assets;
    std::unordered_map<std::string, GameObject*> _byPath;
    std::vector<PendingBind> _pending;
    // Templates used by entries stay alive while their JSON is being read.
    std::vector<std::shared_ptr<Asset>> _usedTemplates;
    std::string _aliasFrom;
    std::string _aliasTo;
};

}  // namespace engine
