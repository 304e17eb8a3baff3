#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace clamber {

// The persistent id of a level object whose state a checkpoint record keeps (checkpoints, collectibles). Ids
// are given while authoring the level (LevelObjectIdManager) and stored with it; the game only reads them.
class LevelObjectId : public engine::Component {
public:
    int32_t Id() const { return _id; }
    bool ObtainedId() const { return _obtainedId; }
    // Authoring: takes `id` unless the object already has one. The game never calls it.
    void ObtainNewId(int32_t id);

    void Bind(engine::FieldBinder& binder) override;

private:
    int32_t _id = 0;
    bool _obtainedId = false;
};

}  // namespace clamber
