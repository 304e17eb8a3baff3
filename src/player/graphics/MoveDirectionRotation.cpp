/*
 * Compares its own object's world x from frame to frame and turns a separate model container to
 * match. Start records the position so that the first Update doesn't take the distance from the
 * origin for movement.
 */
#include "player/graphics/MoveDirectionRotation.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "common/MathHelp.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldBinder.h"

namespace clamber {

void MoveDirectionRotation::Bind(engine::FieldBinder& binder) {
    binder.Field("_modelContainer", _modelContainer);
    binder.Field("_rotateSpeed", _rotateSpeed);
}

void MoveDirectionRotation::Start() {
    _lastPosition = transform().position();
}

void MoveDirectionRotation::Update() {
    glm::vec3 position = transform().position();
    float dx = position.x - _lastPosition.x;
    // Neither branch runs while x stays the same, so the model keeps its last facing.
    if (dx > 0) {
        _targetRotation = -90;
    } else if (dx < 0) {
        _targetRotation = 90;
    }
    _currentRotation =
        MathHelp::MoveTowards(_currentRotation, _targetRotation, _rotateSpeed * engine::Time::deltaTime());
    if (_modelContainer != nullptr) {
        // Facing left gives 90 - 90 = 0, no turn; facing right gives -90 - 90 = -180, the mirrored
        // view.
        _modelContainer->SetRotation(glm::angleAxis(glm::radians(_currentRotation - 90.0f), glm::vec3(0, 1, 0)));
    }
    _lastPosition = position;
}

}  // namespace clamber
