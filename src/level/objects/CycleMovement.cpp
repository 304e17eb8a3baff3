/*
 * Starts the inherited loop with the bound target, end position and time, passing false as the
 * last argument; with either transform missing, no loop is started.
 */
#include "level/objects/CycleMovement.h"

#include "engine/core/Transform.h"
#include "engine/data/FieldBinder.h"

namespace clamber {

void CycleMovement::Bind(engine::FieldBinder& binder) {
    binder.Field("_target", _target);
    binder.Field("_finalPoint", _finalPoint);
    binder.Field("_time", _time);
}

void CycleMovement::Start() {
    if (_target != nullptr && _finalPoint != nullptr) {
        StartLoop(*_target, _finalPoint->position(), _time, false);
    }
}

}  // namespace clamber
