/*
 * Adds a fixed turn to an angle in degrees each physics step and sets the object's rotation from
 * the total, converted to radians.
 */
#include "player/movement/RotatingSurface.h"

#include <glm/gtc/quaternion.hpp>

#include "common/MathHelp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "player/movement/StickySurface.h"

namespace clamber {

void RotatingSurface::Awake() {
    _stickySurface = gameObject().GetComponent<StickySurface>();
}

void RotatingSurface::FixedUpdate() {
    float step = _degreePerSecond * engine::Time::fixedDeltaTime();
    _currentRotation += step;
    // Absolute: whatever turn the object had in the level is replaced.
    transform().SetRotation(glm::angleAxis(_currentRotation / MathHelp::kRadToDeg, glm::vec3(0.0f, 0.0f, 1.0f)));
    if (_stickySurface != nullptr) {
        // Riders get only this step's turn, in degrees, not the total angle.
        _stickySurface->RotateAttached(step);
    }
}

}  // namespace clamber
