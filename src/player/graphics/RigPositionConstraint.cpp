/*
 * Stores the part's rest position once in Awake, then in LateUpdate places the part afresh from
 * that rest, the current weight and the target's offset.
 */
#include "player/graphics/RigPositionConstraint.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/data/FieldBinder.h"

namespace clamber {

void RigPositionConstraint::Bind(engine::FieldBinder& binder) {
    binder.Field("_constrainedObject", _constrainedObject);
    binder.Field("_target", _target);
    binder.Field("_weight", _weight);
}

void RigPositionConstraint::Awake() {
    if (_constrainedObject != nullptr) {
        _rest = _constrainedObject->localPosition();
    }
}

void RigPositionConstraint::SetWeight(float value) {
    _weight = std::clamp(value, 0.0f, 1.0f);
}

void RigPositionConstraint::LateUpdate() {
    if (_constrainedObject == nullptr || _target == nullptr) {
        return;
    }
    // Starting from the stored rest keeps pulls from piling up: rest y 1, weight 0.5 and target y
    // -0.4 give 0.8 every frame.
    _constrainedObject->SetLocalPosition(_rest + _weight * _target->localPosition());
}

}  // namespace clamber
