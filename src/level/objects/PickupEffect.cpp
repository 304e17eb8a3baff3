/*
 * Binds the booster's settings and handles its collection and reset.
 */
#include "level/objects/PickupEffect.h"

#include "engine/data/FieldBinder.h"

namespace clamber {

void PickupEffect::Bind(engine::FieldBinder& binder) {
    binder.Field("_characterEffectType", _characterEffectType);
    binder.Field("_duration", _duration);
}

void PickupEffect::CollectToPosition(engine::Transform& target) {
    // Set before Collect, so whoever reacts to the collected flag already finds the target.
    _collectedTo = &target;
    Collect();
}

void PickupEffect::OnRestart() {
    _isCollected.SetValue(false);
    _collectedTo = nullptr;
}

}  // namespace clamber
