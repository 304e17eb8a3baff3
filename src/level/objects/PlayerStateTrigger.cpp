/*
 * Binds the trigger's target state and its two use conditions to their scene field names.
 */
#include "level/objects/PlayerStateTrigger.h"

#include "engine/data/FieldBinder.h"

namespace clamber {

void PlayerStateTrigger::Bind(engine::FieldBinder& binder) {
    binder.Field("_targetState", _targetState);
    binder.Field("_ignoreWhileJumping", _ignoreWhileJumping);
    binder.Field("_multipleUse", _multipleUse);
}

}  // namespace clamber
