#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Scene;
}

namespace clamber {

// Authoring: hands out the persistent ids of a level's objects. It is stored with the level so that ids stay
// unique as the level grows; the game never calls it.
class LevelObjectIdManager : public engine::Component {
public:
    int32_t LastId() const { return _lastId; }
    bool LastCheckSuccess() const { return _lastCheckSuccess; }
    // The first id handed out is 2.
    int32_t GetNewId() { return ++_lastId; }

    // Gives an id to every LevelObjectId of `scene` (inactive ones too) that has none, after the highest id
    // already there, then checks the scene. Returns the number of ids given.
    int32_t AssignMissingIds(engine::Scene& scene);
    // Whether the ids of `scene` are unique; logs an error naming each object that shares one. The outcome is
    // kept as LastCheckSuccess.
    bool CheckIds(engine::Scene& scene);

    void Bind(engine::FieldBinder& binder) override;

private:
    int32_t _lastId = 1;
    bool _lastCheckSuccess = false;
};

}  // namespace clamber
