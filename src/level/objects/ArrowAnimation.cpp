/*
 * Hands the inherited looping move its target, end point and duration when the component starts;
 * with either transform unset, nothing moves.
 */
#include "level/objects/ArrowAnimation.h"

#include "engine/core/Transform.h"
#include "engine/data/FieldBinder.h"

namespace clamber {

void ArrowAnimation::Bind(engine::FieldBinder& binder) {
    binder.Field("_target", _target);
    binder.Field("_finalPosition", _finalPosition);
    binder.Field("_moveTime", _moveTime);
}

void ArrowAnimation::Start() {
    if (_target != nullptr && _finalPosition != nullptr) {
        StartLoop(*_target, _finalPosition->localPosition(), _moveTime, true);
    }
}

}  // namespace clamber
