/*
 * Builds game objects from scene and template JSON in two passes. Create() walks the entries from
 * parent to child, makes the objects and files them in _byPath, while AddComponents() queues a
 * pending bind for each component; BindAll() then fills the component fields, once the objects
 * they refer to exist. A template entry runs Create() again on the template's root, with the entry
 * as overrides. The queue points into the JSON, so the documents must live until BindAll() is
 * done. Instantiate() builds in a staging scene and then moves the result out.
 */
#include "engine/data/SceneBuilder.h"

#include <array>
#include <utility>

#include <glm/trigonometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/data/JsonFieldReader.h"
#include "engine/data/LoadError.h"
#include "engine/data/SceneTemplate.h"
#include "engine/data/TypeRegistry.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 9> kObjectKeys = {"id",        "name",       "active",   "layer",   "tag",
                                                         "transform", "components", "children", "template"};

std::string Join(const std::string& parent, const std::string& id) {
    return parent.empty() ? id : parent + "/" + id;
}

std::string WithArticle(const std::string& name) {
    bool vowel = !name.empty() && std::string_view("AEIOU").find(name[0]) != std::string_view::npos;
    return (vowel ? "an " : "a ") + name;
}

const nlohmann::json* Find(const nlohmann::json& entry, std::string_view key) {
    auto found = entry.find(key);
    return found != entry.end() ? &*found : nullptr;
}

// A number for all three axes, [x, y] or [x, y, z].
glm::vec3 ReadScale(const JsonFieldReader& reader) {
    const nlohmann::json& scale = reader.Current();
    if (scale.is_number()) {
        return glm::vec3(reader.Number(scale));
    }
    if (!scale.is_array() || (scale.size() != 2 && scale.size() != 3)) {
        reader.Fail("expected a number, [x, y] or [x, y, z]");
    }
    // A missing z is 1, not the 0 that a position gets, because a scale of 0 would flatten the
    // object. [2, 3] becomes (2, 3, 1).
    return {reader.Number(scale[0]), reader.Number(scale[1]), scale.size() == 3 ? reader.Number(scale[2]) : 1.0f};
}

}  // namespace

// The template's parsed JSON, kept with the template because each copy is built by reading it
// again.
struct SceneTemplate::Document {
    nlohmann::json root;
};

SceneTemplate::~SceneTemplate() = default;

std::shared_ptr<SceneTemplate> SceneTemplate::Load(const std::string& file) {
    auto document = std::make_shared<Document>();
    nlohmann::json parsed = ReadJsonFile(file);
    if (!parsed.is_object()) {
        throw LoadError(file, "", "a template is one object entry");
    }
    document->root = std::move(parsed);
    std::shared_ptr<SceneTemplate> created(new SceneTemplate());
    created->_file = file;
    created->_document = std::move(document);
    // Build it once, off-stage, so a broken template is reported when it loads.
    Scene staging("(template check)", file, 0);
    SceneBuilder builder(staging, file, nullptr);
    builder.BuildObject(created->_document->root, nullptr);
    return created;
}

const nlohmann::json& SceneBuilder::TemplateRoot(const SceneTemplate& original) {
    return original._document->root;
}

// Builds the copy and binds its fields in a scene of its own, so a failed build leaves the running
// scene untouched and Awake finds the fields set. References are looked up in that staging scene,
// so a template can't point at objects of the scene it joins.
GameObject& Instantiate(const SceneTemplate& original, Transform* parent) {
    Scene staging("(instantiating)", original.file(), 0);
    SceneBuilder builder(staging, original.file(), nullptr);
    GameObject& built = builder.BuildObject(SceneBuilder::TemplateRoot(original), nullptr);
    // Moving it into a running scene starts its life: Awake and OnEnable, parent first.
    Engine& engine = Engine::Current();
    if (parent != nullptr) {
        built.transform().SetParent(parent, false);
    } else {
        engine.scenes().MoveGameObjectToScene(built, engine.scenes().activeScene());
    }
    return built;
}

SceneBuilder::SceneBuilder(Scene& target, std::string file, IAssetResolver* assets)
    : _scene(target), _file(std::move(file)), _assets(assets) {}

// Creates the whole tree before binding, so an object may refer to one that stands later in the
// file.
void SceneBuilder::BuildScene(const nlohmann::json& document) {
    if (!document.is_object()) {
        throw LoadError(_file, "", "a scene file is an object with an \"objects\" list");
    }
    for (const auto& [key, value] : document.items()) {
        if (key != "objects") {
            throw LoadError(_file, "", "unknown field \"" + key + "\"");
        }
    }
    const nlohmann::json* objects = Find(document, "objects");
    if (objects == nullptr || !objects->is_array()) {
        throw LoadError(_file, "", "a scene file is an object with an \"objects\" list");
    }
    for (size_t i = 0; i < objects->size(); ++i) {
        Create((*objects)[i], nullptr, "", "objects[" + std::to_string(i) + "]", nullptr, 1);
    }
    BindAll();
}

// Paths start at the entry itself, even under a parent: a root "crate" is "crate" in _byPath, and
// its child "lid" is "crate/lid".
GameObject& SceneBuilder::BuildObject(const nlohmann::json& entry, Transform* parent) {
    GameObject& built = Create(entry, parent, "", "", nullptr, 1);
    BindAll();
    return built;
}

// Makes the object of one entry and, by recursion, those of its children. `position` serves
// messages until the id is known. `overrides` is set when `entry` is a template's root, and is
// then the placing entry.
GameObject& SceneBuilder::Create(const nlohmann::json& entry, Transform* parent, const std::string& parentPath,
                                 const std::string& position, const nlohmann::json* overrides, int depth) {
    // Tested first, to end deep nesting before it can exhaust the stack. A template's root takes
    // the depth of its placement, so levels inside templates count too.
    if (depth > kMaxObjectDepth) {
        throw LoadError(_file, parentPath, "objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
    }
    // Until its id is known, an object is named by its place in its list.
    std::string placed = Join(parentPath, position);
    if (!entry.is_object()) {
        throw LoadError(_file, placed, "an object entry must be a JSON object");
    }
    // The placing entry names the copy: root "crate" placed with id "c1" becomes "c1". With a name
    // alone, the name serves as the id too; with an id alone, the object is named after it.
    const nlohmann::json* named = overrides != nullptr ? overrides : &entry;
    const nlohmann::json* idNode = Find(*named, "id");
    const nlohmann::json* nameNode = Find(*named, "name");
    if (idNode != nullptr && !idNode->is_string()) {
        throw LoadError(_file, placed, "id: expected a string");
    }
    if (nameNode != nullptr && !nameNode->is_string()) {
        throw LoadError(_file, placed, "name: expected a string");
    }
    if (idNode == nullptr && nameNode == nullptr && overrides == nullptr) {
        throw LoadError(_file, placed, "an object needs an \"id\" or a \"name\"");
    }
    std::string id =
        idNode != nullptr ? idNode->get<std::string>() : (nameNode != nullptr ? nameNode->get<std::string>() : "");
    if (id.empty()) {
        idNode = Find(entry, "id");
        nameNode = Find(entry, "name");
        id = idNode != nullptr ? idNode->get<std::string>() : nameNode->get<std::string>();
    }
    if (id.empty()) {
        throw LoadError(_file, placed, "an object's \"id\" (or \"name\") can't be empty");
    }
    std::string name = nameNode != nullptr ? nameNode->get<std::string>() : id;
    std::string path = Join(parentPath, id);
    // The slash separates ids in a path: an id "a/b" would look the same as a child "b" of "a".
    if (id.find('/') != std::string::npos) {
        throw LoadError(_file, path, "an id can't contain '/'");
    }
    // The path must be unique, not the id: "a/lid" and "b/lid" can both exist.
    if (_byPath.count(path) != 0) {
        throw LoadError(_file, path, "duplicate id \"" + id + "\"");
    }

    // A template entry builds the template's root in its place, with this entry's placement.
    if (const nlohmann::json* reference = Find(entry, "template"); reference != nullptr && overrides == nullptr) {
        // A placement can't have children, though a plain entry can. Its components are accepted
        // and added to the copy further down.
        for (const auto& [key, value] : entry.items()) {
            if (key != "template" && key != "id" && key != "name" && key != "active" && key != "layer" &&
                key != "tag" && key != "transform" && key != "components") {
                throw LoadError(_file, path, "unknown field \"" + key + "\" of a template entry");
            }
        }
        const nlohmann::json* address = reference->is_object() ? Find(*reference, "asset") : nullptr;
        if (address == nullptr || !address->is_string()) {
            throw LoadError(_file, path, "\"template\" must be {\"asset\": \"address\"}");
        }
        IAssetResolver* resolver = _assets != nullptr ? _assets : IAssetResolver::TryCurrent();
        if (resolver == nullptr) {
            throw LoadError(_file, path, "can't load template: no content catalogue is loaded");
        }
        std::shared_ptr<Asset> asset;
        // A LoadError already names the broken file, so it passes unchanged; other game errors get
        // the placing file and path.
        try {
            asset = resolver->LoadAsset(address->get<std::string>());
        } catch (const LoadError&) {
            throw;
        } catch (const GameError& error) {
            throw LoadError(_file, path, error.what());
        }
        auto* original = dynamic_cast<SceneTemplate*>(asset.get());
        if (original == nullptr) {
            throw LoadError(_file, path, "asset \"" + address->get<std::string>() + "\" is not a template");
        }
        // Keeps the template alive until BindAll(): the pending binds point into its JSON, and
        // `asset` goes out of scope before then.
        _usedTemplates.push_back(asset);
        const nlohmann::json& root = TemplateRoot(*original);
        std::string savedFile = std::exchange(_file, original->file());
        // The template's own references start with its root's id, which has to become the path of
        // this copy. With root "crate" placed at "yard/c1", "crate/lid" is looked up as
        // "yard/c1/lid". The old values are saved because a template can hold placements of other
        // templates.
        std::string savedFrom = std::exchange(_aliasFrom, root.value("id", root.value("name", std::string())));
        std::string savedTo = std::exchange(_aliasTo, path);
        // The second pass works out the same path. It isn't taken for a duplicate, as the first
        // pass hasn't put it in _byPath.
        GameObject& built = Create(root, parent, parentPath, position, &entry, depth);
        // Put back before AddComponents() runs, because a pending bind takes the file and alias in
        // force when it is queued.
        _file = std::move(savedFile);
        _aliasFrom = std::move(savedFrom);
        _aliasTo = std::move(savedTo);
        // Components listed on the placement are added to the copy's root and read in the placing file, so each
        // copy can carry what only it has (a level object's id, its own parameters).
        if (const nlohmann::json* components = Find(entry, "components")) {
            AddComponents(built, *components, path);
        }
        return built;
    }

    for (const auto& [key, value] : entry.items()) {
        if (std::find(kObjectKeys.begin(), kObjectKeys.end(), key) == kObjectKeys.end()) {
            throw LoadError(_file, path, "unknown field \"" + key + "\"");
        }
    }

    GameObject& object = _scene.CreateObject(name, parent);
    object.SetId(id);
    _byPath[path] = &object;
    // The template root's fields go first and the placement's on top, key by key: a placement that
    // sets just a position keeps the template's layer and scale.
    ApplyObjectFields(object, entry, path);
    if (overrides != nullptr) {
        ApplyObjectFields(object, *overrides, path);
    }

    if (const nlohmann::json* components = Find(entry, "components")) {
        AddComponents(object, *components, path);
    }

    if (const nlohmann::json* children = Find(entry, "children")) {
        if (!children->is_array()) {
            throw LoadError(_file, path, "\"children\" must be a list");
        }
        for (size_t i = 0; i < children->size(); ++i) {
            Create((*children)[i], &object.transform(), path, "children[" + std::to_string(i) + "]", nullptr,
                   depth + 1);
        }
    }
    return object;
}

void SceneBuilder::AddComponents(GameObject& object, const nlohmann::json& components, const std::string& path) {
    if (!components.is_array()) {
        throw LoadError(_file, path, "\"components\" must be a list");
    }
    const TypeRegistry& registry = TypeRegistry::Current();
    // Needs are checked just for components from this list, but against the whole object, so a
    // need of a placement's component may be met by the template's.
    std::vector<const ComponentType*> added;
    for (const auto& componentEntry : components) {
        const nlohmann::json* type = componentEntry.is_object() ? Find(componentEntry, "type") : nullptr;
        if (type == nullptr || !type->is_string()) {
            throw LoadError(_file, path, "a component entry needs a \"type\"");
        }
        std::string typeName = type->get<std::string>();
        const ComponentType* registered = registry.FindComponent(typeName);
        if (registered == nullptr) {
            throw LoadError(_file, path, "unknown component type \"" + typeName + "\"");
        }
        Component& component = object.AddComponent(registered->create());
        if (const nlohmann::json* enabled = Find(componentEntry, "enabled")) {
            if (!enabled->is_boolean()) {
                throw LoadError(_file, path, typeName + ".enabled: expected true or false");
            }
            component.SetEnabled(enabled->get<bool>());
        }
        _pending.push_back({&component, registered, &componentEntry, path, _file, _aliasFrom, _aliasTo});
        added.push_back(registered);
    }
    // Only once every component stands on the object: a need may come later in the list.
    for (const ComponentType* type : added) {
        for (const ComponentNeed& need : type->needs) {
            if (!need.presentOn(object)) {
                throw LoadError(_file, path, type->name + ": needs " + WithArticle(registry.NameOf(need)));
            }
        }
    }
}

void SceneBuilder::ApplyObjectFields(GameObject& object, const nlohmann::json& entry, const std::string& where) {
    if (const nlohmann::json* active = Find(entry, "active")) {
        if (!active->is_boolean()) {
            throw LoadError(_file, where, "active: expected true or false");
        }
        object.SetActive(active->get<bool>());
    }
    if (const nlohmann::json* tag = Find(entry, "tag")) {
        if (!tag->is_string()) {
            throw LoadError(_file, where, "tag: expected a string");
        }
        object.SetTag(tag->get<std::string>());
    }
    if (const nlohmann::json* layer = Find(entry, "layer")) {
        // -1 marks a layer not found yet. A number such as 40 or 2.5 leaves it there and fails the
        // range test below, while an unknown name has its own message.
        int32_t index = -1;
        if (layer->is_string()) {
            index = Layers::NameToLayer(layer->get<std::string>());
            if (index < 0) {
                throw LoadError(_file, where, "layer: unknown layer \"" + layer->get<std::string>() + "\"");
            }
        } else if (layer->is_number_integer() && layer->get<int64_t>() >= 0 && layer->get<int64_t>() <= 31) {
            index = static_cast<int32_t>(layer->get<int64_t>());
        }
        if (index < 0 || index > 31) {
            throw LoadError(_file, where, "layer: expected a layer name or a number 0..31");
        }
        object.SetLayer(index);
    }
    const nlohmann::json* transform = Find(entry, "transform");
    if (transform == nullptr) {
        return;
    }
    JsonFieldReader reader(*transform, _file, where, "transform", nullptr, nullptr);
    if (!transform->is_object()) {
        reader.Fail("expected an object");
    }
    reader.Read(
        [&](FieldBinder& binder) {
            // Starts from the object's present value, so a transform without this key writes the
            // same value back.
            glm::vec3 position = object.transform().localPosition();
            binder.Field("position", position);
            object.transform().SetLocalPosition(position);
            glm::quat rotation = object.transform().localRotation();
            binder.Field("rotation", rotation);
            object.transform().SetLocalRotation(rotation);
            // Read by hand, since a scale may also be a lone number. BeginField() marks the key as
            // consumed and makes it the reader's Current(), which ReadScale() uses.
            if (binder.BeginField("scale")) {
                object.transform().SetLocalScale(ReadScale(reader));
                binder.EndField();
            }
        },
        {});
}

// Tries the paths of this builder first, then the scene. The reader reports a null result as a
// dangling reference.
GameObject* SceneBuilder::Lookup(std::string_view idPath, const PendingBind& bind) const {
    std::string path(idPath);
    // The slash in the test keeps "crate2/lid" from matching root "crate": just the root itself
    // and paths below it are redirected.
    if (!bind.aliasFrom.empty() && (path == bind.aliasFrom || path.starts_with(bind.aliasFrom + "/"))) {
        path = bind.aliasTo + path.substr(bind.aliasFrom.size());
    }
    auto found = _byPath.find(path);
    if (found != _byPath.end()) {
        return found->second;
    }
    // Objects already in the scene (built by an earlier file) can be referenced too.
    return _scene.FindByIdPath(path);
}

void SceneBuilder::BindAll() {
    // Takes the queue out first, so a second build with the same builder doesn't bind these
    // components again.
    std::vector<PendingBind> pending = std::move(_pending);
    _pending.clear();
    for (const PendingBind& bind : pending) {
        JsonFieldReader reader(
            *bind.entry, bind.file, bind.where, bind.type->name,
            [this, &bind](std::string_view path) { return Lookup(path, bind); }, _assets);
        // AddComponents() has already dealt with "type" and "enabled", so they aren't unknown keys
        // even though Bind() may not ask for them.
        reader.Read([&](FieldBinder& binder) { bind.component->Bind(binder); }, {"type", "enabled"});
        // Runs after Read(), so a misspelt key is reported as unknown before the proper one is
        // reported as missing. An explicit null, which the reference readers accept, counts as
        // missing here.
        for (const std::string& field : bind.type->neededFields) {
            const nlohmann::json* value = Find(*bind.entry, field);
            if (value == nullptr || value->is_null()) {
                throw LoadError(bind.file, bind.where, bind.type->name + "." + field + ": must be set");
            }
        }
    }
}

}  // namespace engine
