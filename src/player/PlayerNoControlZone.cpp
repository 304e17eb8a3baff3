/*
 * Ties the zone's timer flag and duration to the field names its data uses.
 */
#include "player/PlayerNoControlZone.h"

#include "engine/data/FieldBinder.h"

namespace clamber {

void PlayerNoControlZone::Bind(engine::FieldBinder& binder) {
    binder.Field("_useTimer", _useTimer);
    binder.Field("_noControlTime", _noControlTime);
}

}  // namespace clamber
