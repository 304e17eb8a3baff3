/*
 * Binds a receiver's portal id and spawn transform to the level data.
 */
#include "level/objects/PortalReceiver.h"

#include "engine/data/FieldBinder.h"

namespace clamber {

void PortalReceiver::Bind(engine::FieldBinder& binder) {
    binder.Field("_portalId", _portalId);
    binder.Field("_spawnPosition", _spawnPosition);
}

}  // namespace clamber
