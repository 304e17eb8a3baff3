/*
 * Binds a portal's target segment and target portal id to the level data.
 */
#include "level/objects/Portal.h"

#include "engine/data/FieldBinder.h"

namespace clamber {

void Portal::Bind(engine::FieldBinder& binder) {
    binder.Field("_targetLevelSegment", _targetLevelSegment);
    binder.Field("_targetPortalId", _targetPortalId);
}

}  // namespace clamber
