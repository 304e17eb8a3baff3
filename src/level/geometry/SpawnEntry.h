#pragma once

#include <memory>

#include "common/FloatRange.h"
#include "engine/data/FieldBinder.h"
#include "engine/data/SceneTemplate.h"

namespace clamber {

// One kind of decoration an object placer scatters along a spline: copies of `_template`, one every
// `_distanceRange` units, each on the form's outline in a direction `_placeAngle` degrees clockwise from -x.
struct SpawnEntry {
    // Units the copy sits inside the outline (negative: outside it).
    float _distanceFromBorder = 0.0f;
    std::shared_ptr<engine::SceneTemplate> _template;
    FloatRange _placeAngle;
    FloatRange _distanceRange;
    // Degrees about the copy's own y and x axes.
    FloatRange _yRotation;
    FloatRange _xRotation;
    // Turned with the spline's direction where it stands, else upright.
    bool _adjustRotationToSpline = false;

    // The smallest step keeps a placement from crowding a spline with copies (or never ending).
    bool IsValid() const { return _template != nullptr && _distanceRange.Min() >= 0.1f; }

    void Bind(engine::FieldBinder& binder) {
        binder.Field("_distanceFromBorder", _distanceFromBorder);
        binder.Field("_template", _template);
        binder.Field("_placeAngle", _placeAngle);
        binder.Field("_distanceRange", _distanceRange);
        binder.Field("_yRotation", _yRotation);
        binder.Field("_xRotation", _xRotation);
        binder.Field("_adjustRotationToSpline", _adjustRotationToSpline);
    }
};

}  // namespace clamber
