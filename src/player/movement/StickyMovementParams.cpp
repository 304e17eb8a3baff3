/*
 * Fills one movement parameter set, either in code from a Values struct or through a field binder
 * that is handed the same eight fields by name.
 */
#include "player/movement/StickyMovementParams.h"

#include "engine/data/FieldBinder.h"

namespace clamber {

StickyMovementParams::StickyMovementParams(const Values& values)
    : _forwardSpeed(values.forwardSpeed),
      _forwardClimbSpeed(values.forwardClimbSpeed),
      _walkAcceleration(values.walkAcceleration),
      _baseJumpSpeed(values.baseJumpSpeed),
      _constantSlideSpeed(values.constantSlideSpeed),
      _detachGrabAngle(values.detachGrabAngle),
      _detachTime(values.detachTime),
      _gravity(values.gravity) {}

// Each string repeats its member's name, so renaming a member means deciding whether the name
// given to the binder changes with it.
void StickyMovementParams::Bind(engine::FieldBinder& binder) {
    binder.Field("_forwardSpeed", _forwardSpeed);
    binder.Field("_forwardClimbSpeed", _forwardClimbSpeed);
    binder.Field("_walkAcceleration", _walkAcceleration);
    binder.Field("_baseJumpSpeed", _baseJumpSpeed);
    binder.Field("_constantSlideSpeed", _constantSlideSpeed);
    binder.Field("_detachGrabAngle", _detachGrabAngle);
    binder.Field("_detachTime", _detachTime);
    binder.Field("_gravity", _gravity);
}

}  // namespace clamber
