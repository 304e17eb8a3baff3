/*
 * Gives a level object its id once and stores it: an object that already has one ignores later
 * offers, so saved records stay valid.
 */
#include "level/runtime/LevelObjectId.h"

#include "engine/data/FieldBinder.h"

namespace clamber {

void LevelObjectId::ObtainNewId(int32_t id) {
    if (_obtainedId) {
        return;
    }
    _id = id;
    _obtainedId = true;
}

void LevelObjectId::Bind(engine::FieldBinder& binder) {
    binder.Field("_id", _id);
    binder.Field("_obtainedId", _obtainedId);
}

}  // namespace clamber
