/*
 * Tracks which controllers are inside the zone through the trigger callbacks, and changes their
 * falling speed once on entry and then on every physics step. The list holds plain pointers that
 * the zone does not own. Entry appends, exit erases, and FixedUpdate only walks the list.
 */
#include "player/movement/AirFlow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "player/movement/StickyMovementController.h"

namespace clamber {

glm::vec2 AirFlow::Force() const {
    if (!_localDirecction) {
        return _force;
    }
    return glm::vec2(transform().TransformPoint(glm::vec3(_force.x, _force.y, 0.0f)));
}

void AirFlow::OnTriggerEnter2D(engine::Collider2D& other) {
    if (auto* controller = other.gameObject().GetComponent<StickyMovementController>()) {
        _stickyMovementWithin.push_back(controller);
        controller->SetFallingSpeed(controller->FallingSpeed() * _initialSpeedModifer);
    }
}

void AirFlow::OnTriggerExit2D(engine::Collider2D& other) {
    if (auto* controller = other.gameObject().GetComponent<StickyMovementController>()) {
        auto found = std::find(_stickyMovementWithin.begin(), _stickyMovementWithin.end(), controller);
        // An exit with no recorded entry changes nothing.
        if (found != _stickyMovementWithin.end()) {
            _stickyMovementWithin.erase(found);
        }
    }
}

void AirFlow::FixedUpdate() {
    // Scaling by the step length makes the force a rate: 20 upwards with a 0.02 s step adds 0.4
    // per step.
    glm::vec2 push = Force() * engine::Time::fixedDeltaTime();
    for (StickyMovementController* controller : _stickyMovementWithin) {
        controller->SetFallingSpeed(controller->FallingSpeed() + push);
    }
}

}  // namespace clamber
