/*
 * Keeps two flags for a pick-up, collected in this run and saved as collected, and switches the
 * collider to match. Collect sets the first, SetCollected(true) sets both, and OnRestart puts the
 * run back to what was saved.
 */
#include "level/objects/CollectibleBase.h"

#include "engine/data/FieldBinder.h"
#include "engine/physics/Collider2D.h"

namespace clamber {

void CollectibleBase::Bind(engine::FieldBinder& binder) {
    binder.Field("_collider", _collider);
}

void CollectibleBase::Collect() {
    if (_isCollected.Value() || _saveCollected) {
        return;
    }
    // The collider goes off before the flag changes, so listeners to the flag already find the
    // pick-up untouchable.
    SetColliderEnabled(false);
    _isCollected.SetValue(true);
}

// The target comes first so that presentation reacting to the collected flag already knows where to fly.
void CollectibleBase::CollectToPosition(engine::Transform& target) {
    _collectedTo = &target;
    Collect();
}

void CollectibleBase::SetCollected(bool state) {
    _saveCollected = state;
    if (state) {
        SetColliderEnabled(false);
        _isCollected.SetValue(true);
    }
}

void CollectibleBase::OnInitialize() {
    SetColliderEnabled(true);
}

void CollectibleBase::OnRestart() {
    // A saved pick-up restarts collected with its collider off; an unsaved one becomes available
    // again.
    SetColliderEnabled(!_saveCollected);
    _isCollected.SetValue(_saveCollected);
    _collectedTo = nullptr;
}

void CollectibleBase::SetColliderEnabled(bool value) {
    if (_collider != nullptr) {
        _collider->SetEnabled(value);
    }
}

}  // namespace clamber
