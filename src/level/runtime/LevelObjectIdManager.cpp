/*
 * Numbers the level objects of a scene in two passes, first raising the counter to the highest id
 * in use, then giving the following ids to objects without one, and ends with a check for missing
 * and shared ids. The counter is a bound field, so numbering carries on from its stored value.
 */
#include "level/runtime/LevelObjectIdManager.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/FieldBinder.h"
#include "level/runtime/LevelObjectId.h"

namespace clamber {

int32_t LevelObjectIdManager::AssignMissingIds(engine::Scene& scene) {
    std::vector<LevelObjectId*> ids = scene.FindObjectsOfType<LevelObjectId>(true);
    // Ids given by hand or by an older manager must not be handed out again.
    for (const LevelObjectId* id : ids) {
        // With the counter at 1 and the ids 4 and 7 in the scene it becomes 7, and the next object
        // gets 8.
        if (id->ObtainedId()) {
            _lastId = std::max(_lastId, id->Id());
        }
    }
    int32_t given = 0;
    for (LevelObjectId* id : ids) {
        if (!id->ObtainedId()) {
            id->ObtainNewId(GetNewId());
            ++given;
        }
    }
    CheckIds(scene);
    return given;
}

bool LevelObjectIdManager::CheckIds(engine::Scene& scene) {
    std::map<int32_t, const LevelObjectId*> seen;
    bool unique = true;
    for (const LevelObjectId* id : scene.FindObjectsOfType<LevelObjectId>(true)) {
        if (!id->ObtainedId()) {
            engine::Log::Error("Level object {} in {} has no id", id->gameObject().name(), scene.name());
            unique = false;
            // Skipping the map keeps unnumbered objects from also being reported as sharing 0.
            continue;
        }
        // emplace keeps the first entry, so a second and a third object with id 5 are both
        // reported against the first.
        auto [existing, added] = seen.emplace(id->Id(), id);
        if (!added) {
            engine::Log::Error("Level objects {} and {} in {} share the id {}", existing->second->gameObject().name(),
                               id->gameObject().name(), scene.name(), id->Id());
            unique = false;
        }
    }
    _lastCheckSuccess = unique;
    return unique;
}

void LevelObjectIdManager::Bind(engine::FieldBinder& binder) {
    binder.Field("_lastId", _lastId);
    binder.Field("_lastCheckSuccess", _lastCheckSuccess);
}

}  // namespace clamber
