/*
 * Ties the objects and components of a freshly built scene to the JSON pointers of the entries
 * they came from. The constructor goes through the file's list and the scene's roots side by side,
 * and Walk continues down the children, pairing by position. Below the root of a template's copy
 * the file has no entries, so MarkCopy takes over there. Where counts or component types disagree,
 * std::logic_error is thrown, since pairing by position would then name the wrong entries. The
 * maps are keyed by the addresses of the built objects, so lookups make sense only while that
 * scene exists.
 */
#include "SceneEntries.h"

#include <stdexcept>

#include "JsonSourceEditor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"

namespace clamber {

using ordered_json = nlohmann::ordered_json;

SceneEntries::SceneEntries(const ordered_json& document, const engine::Scene& scene) {
    // The loader builds objects in the order of their entries, and a copy's root first: the scene's roots and
    // every object's children stand in the order of the file.
    std::vector<engine::GameObject*> roots = scene.rootObjects();
    const ordered_json& objects = document.at("objects");
    if (roots.size() != objects.size()) {
        throw std::logic_error(scene.path() + ": the scene has other roots than its file");
    }
    for (size_t i = 0; i < roots.size(); ++i) {
        Walk(objects[i], JsonSourceEditor::Child("/objects", i), *roots[i]);
    }
}

void SceneEntries::Walk(const ordered_json& entry, const std::string& pointer, const engine::GameObject& object) {
    if (entry.contains("template")) {
        ObjectEntry placement{EOrigin::Placement, pointer, entry["template"].value("asset", std::string())};
        _objects[&object] = placement;
        MapComponents(entry, pointer, object);
        // The copy's children are built from the template, so they have no entries to walk here
        // and are all tied to this placement.
        for (engine::Transform* child : object.transform().children()) {
            MarkCopy(child->gameObject(), placement);
        }
        return;
    }
    _objects[&object] = {EOrigin::Own, pointer, {}};
    MapComponents(entry, pointer, object);
    const std::vector<engine::Transform*>& children = object.transform().children();
    // A missing list counts as zero children, so an object built with some is refused just as with
    // a list of the wrong length.
    size_t listed = entry.contains("children") ? entry["children"].size() : 0;
    if (children.size() != listed) {
        throw std::logic_error(pointer + ": the built object has other children than its entry");
    }
    for (size_t i = 0; i < listed; ++i) {
        // The third child of the first root gets the pointer "/objects/0/children/2".
        Walk(entry["children"][i], JsonSourceEditor::Child(JsonSourceEditor::Child(pointer, "children"), i),
             children[i]->gameObject());
    }
}

// Marks a whole subtree with the placement's pointer and template, including copies nested deeper
// inside it. Their components are not mapped, which is why Component returns an empty string for
// them.
void SceneEntries::MarkCopy(const engine::GameObject& object, const ObjectEntry& placement) {
    _objects[&object] = {EOrigin::InTemplate, placement.pointer, placement.templateAddress};
    for (engine::Transform* child : object.transform().children()) {
        MarkCopy(child->gameObject(), placement);
    }
}

void SceneEntries::MapComponents(const ordered_json& entry, const std::string& pointer,
                                 const engine::GameObject& object) {
    if (!entry.contains("components")) {
        return;
    }
    const ordered_json& listed = entry["components"];
    const auto& components = object.components();
    // A placement's components come after those of the template's root.
    if (components.size() < listed.size()) {
        throw std::logic_error(pointer + ": the built object has fewer components than its entry");
    }
    // The entries belong to the last components: with five built and two listed, `first` is 3 and
    // entries 0 and 1 go to components 3 and 4. The earlier ones stay unmapped. The size check
    // above keeps this unsigned subtraction from wrapping.
    size_t first = components.size() - listed.size();
    const engine::TypeRegistry& registry = engine::TypeRegistry::Current();
    for (size_t i = 0; i < listed.size(); ++i) {
        const engine::Component& component = *components[first + i];
        std::string type = listed[i].value("type", std::string());
        // Catches a shifted pairing before a pointer to the wrong entry is stored.
        if (!registry.Answers(component, type)) {
            throw std::logic_error(pointer + ": component " + std::to_string(i) + " was built as " +
                                   registry.NameOf(component) + ", not " + type);
        }
        _components[&component] = JsonSourceEditor::Child(JsonSourceEditor::Child(pointer, "components"), i);
    }
}

// The result points into this SceneEntries and must not outlive it.
const SceneEntries::ObjectEntry* SceneEntries::Object(const engine::GameObject& object) const {
    auto found = _objects.find(&object);
    return found != _objects.end() ? &found->second : nullptr;
}

std::string SceneEntries::Component(const engine::Component& component) const {
    auto found = _components.find(&component);
    return found != _components.end() ? found->second : std::string();
}

// Climbs from the object to its root, putting each step in front of the path so far. A step
// without an id is shown by its name.
std::string SceneEntries::PathOf(const engine::GameObject& object) {
    std::string path;
    for (const engine::Transform* at = &object.transform(); at != nullptr; at = at->parent()) {
        const engine::GameObject& step = at->gameObject();
        const std::string& id = step.id().empty() ? step.name() : step.id();
        path = path.empty() ? id : id + "/" + path;
    }
    return path;
}

}  // namespace clamber
