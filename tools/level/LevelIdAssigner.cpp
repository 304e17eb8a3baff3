/*
 * Builds the level as a scene, has an id manager number the objects there, and carries the new
 * numbers back into the file's text. Scene and text are changed side by side: SceneEntries tells
 * which JSON entry an object or component came from, and the editor changes that entry. The order
 * of steps matters: components are added first, then those without an id are listed, and only then
 * does the manager run, because afterwards new ids can't be told from old ones. The file is
 * written once, at the end, and only if something was edited.
 */
#include "LevelIdAssigner.h"

#include <algorithm>
#include <vector>

#include "JsonSourceEditor.h"
#include "LevelFile.h"
#include "LevelSession.h"
#include "Report.h"
#include "SceneEntries.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "level/objects/CheckPoint.h"
#include "level/objects/CollectibleBase.h"
#include "level/runtime/LevelObjectId.h"
#include "level/runtime/LevelObjectIdManager.h"

namespace clamber {
namespace {

using ordered_json = nlohmann::ordered_json;

// The component that makes an object need a persistent id, or nullptr.
const engine::Component* IdNeed(const engine::GameObject& object) {
    if (const auto* checkPoint = object.GetComponent<CheckPoint>()) {
        return checkPoint;
    }
    return object.GetComponent<CollectibleBase>();
}

}  // namespace

int LevelIdAssigner::Run(LevelSession& session, const std::string& file, Report& report) {
    std::string text = LevelFile::Read(file);
    LevelSession::Loaded loaded(session, session.Build(file));
    engine::Scene& scene = loaded.scene();
    JsonSourceEditor editor(file, text);
    SceneEntries entries(editor.Original(), scene);
    const engine::TypeRegistry& registry = engine::TypeRegistry::Current();
    // The report may already hold problems, so the exit code depends on whether the count rises
    // from here.
    int problems = report.problems();

    std::vector<const LevelObjectId*> added;
    for (const auto& object : scene.objects()) {
        const engine::Component* need = IdNeed(*object);
        if (need == nullptr || object->GetComponent<LevelObjectId>() != nullptr) {
            continue;
        }
        const SceneEntries::ObjectEntry* entry = entries.Object(*object);
        // Refused before anything is added to the scene, so the object takes no id that couldn't
        // be saved.
        if (entry->origin == SceneEntries::EOrigin::InTemplate) {
            report.Problem(file, SceneEntries::PathOf(*object),
                           registry.NameOf(*need) + ": needs a LevelObjectId, which this file can't give it: it is " +
                               "part of template " + entry->templateAddress +
                               ", and only a copy's root takes components of its own");
            continue;
        }
        // This changes the scene only. The file's entry is written further down, once the id is
        // known, and the kept pointer marks the component as one the file doesn't have yet.
        added.push_back(&object->AddComponent<LevelObjectId>());
    }
    // Listed before the manager runs, and including the components just added: this list decides
    // what gets written.
    std::vector<LevelObjectId*> missing;
    for (LevelObjectId* id : scene.FindObjectsOfType<LevelObjectId>(true)) {
        if (!id->ObtainedId()) {
            missing.push_back(id);
        }
    }

    // Used only when the scene has no manager. Its counter and check result end with this call and
    // aren't written to the file.
    LevelObjectIdManager standIn;
    LevelObjectIdManager* manager = scene.FindObjectOfType<LevelObjectIdManager>(true);
    LevelObjectIdManager& assigning = manager != nullptr ? *manager : standIn;
    // Remembered so that the manager's own fields are edited only if they changed, which keeps
    // untouched lines out of a diff.
    const int32_t lastIdBefore = assigning.LastId();
    const bool checkBefore = assigning.LastCheckSuccess();
    assigning.AssignMissingIds(scene);

    int32_t written = 0;
    for (const LevelObjectId* id : missing) {
        const engine::GameObject& object = id->gameObject();
        std::string path = SceneEntries::PathOf(object);
        if (std::find(added.begin(), added.end(), id) != added.end()) {
            ordered_json component = {{"type", "LevelObjectId"}, {"_id", id->Id()}, {"_obtainedId", true}};
            const std::string& entry = entries.Object(object)->pointer;
            std::string components = JsonSourceEditor::Child(entry, "components");
            // An entry without a components list gets one holding just this component; otherwise
            // it goes behind the last one there.
            if (editor.Has(components)) {
                editor.AppendElement(components, component);
            } else {
                editor.SetMember(entry, "components", ordered_json::array({component}));
            }
            report.Say(file, path, "LevelObjectId: added with id " + std::to_string(id->Id()));
            ++written;
            continue;
        }
        std::string pointer = entries.Component(*id);
        // An empty pointer means the component has no entry in this file. The id then exists only
        // in the scene, isn't counted as written, and the loop goes on with the rest.
        if (pointer.empty()) {
            report.Problem(file, path,
                           "LevelObjectId: its id can't be written here: it comes from template " +
                               entries.Object(object)->templateAddress +
                               ", which every copy shares; list LevelObjectId in the placement's components instead");
            continue;
        }
        // The number and its flag are written together, since the checks here go by the flag and
        // not by the number.
        editor.SetMember(pointer, "_id", id->Id());
        editor.SetMember(pointer, "_obtainedId", true);
        report.Say(file, path, "LevelObjectId._id: " + std::to_string(id->Id()));
        ++written;
    }
    if (manager != nullptr) {
        // A manager without an entry of its own in this file is passed over; the ids themselves
        // are still written.
        if (std::string pointer = entries.Component(*manager); !pointer.empty()) {
            if (manager->LastId() != lastIdBefore) {
                editor.SetMember(pointer, "_lastId", manager->LastId());
            }
            if (manager->LastCheckSuccess() != checkBefore) {
                editor.SetMember(pointer, "_lastCheckSuccess", manager->LastCheckSuccess());
            }
        }
    }
    if (editor.Changed()) {
        // Result is evaluated before Replace is entered, so if the edited text fails its read-back
        // the exception leaves the file untouched.
        LevelFile::Replace(file, editor.Result());
    }
    report.Say(file, "",
               written == 0 ? "every id is in place, nothing changed"
                            : std::to_string(written) + (written == 1 ? " id" : " ids") + " given, the highest " +
                                  std::to_string(assigning.LastId()));
    return report.problems() > problems ? 1 : 0;
}

}  // namespace clamber
