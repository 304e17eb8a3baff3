/*
 * Keeps a list of riders and passes the surface's motion on to them as position changes. Start
 * turns the preset transforms into riders, Attach and Detach change the list later, and both move
 * methods drop destroyed riders before shifting the rest through IMovable.
 */
#include "player/movement/StickySurface.h"

#include <algorithm>

#include "common/MathHelp.h"
#include "engine/core/GameObject.h"
#include "engine/data/FieldBinder.h"

namespace clamber {

IMovable* StickySurface::Attach(engine::Transform& rider) {
    IMovable* movable = rider.gameObject().GetComponent<IMovable>();
    if (movable != nullptr) {
        _movables.push_back(movable);
    }
    return movable;
}

void StickySurface::Detach(engine::Transform& rider) {
    IMovable* movable = rider.gameObject().GetComponent<IMovable>();
    if (movable == nullptr) {
        return;
    }
    auto found = std::find(_movables.begin(), _movables.end(), movable);
    if (found != _movables.end()) {
        _movables.erase(found);
    }
}

void StickySurface::MoveAttached(glm::vec2 delta) {
    // Has to come first, because the loop dereferences each reference without checking it.
    DropDestroyedRiders();
    for (const engine::Ref<IMovable>& movable : _movables) {
        movable->SetPosition(movable->Position() + delta);
    }
}

void StickySurface::RotateAttached(float angle) {
    DropDestroyedRiders();
    for (const engine::Ref<IMovable>& movable : _movables) {
        glm::vec2 d = movable->Position() - glm::vec2(transform().position());
        // The negated angle makes the turn counter-clockwise. With the surface at (0, 0), a rider
        // at (2, 0) and angle 90, r is (0, 2), so the rider moves by (-2, 2) to (0, 2).
        glm::vec2 r = MathHelp::RotateClockWise(d, -angle);
        movable->SetPosition(movable->Position() + (r - d));
    }
}

std::vector<IMovable*> StickySurface::Movables() const {
    std::vector<IMovable*> alive;
    for (const engine::Ref<IMovable>& movable : _movables) {
        if (IMovable* rider = movable.get()) {
            alive.push_back(rider);
        }
    }
    return alive;
}

void StickySurface::Bind(engine::FieldBinder& binder) {
    binder.Field("_attached", _attached);
}

void StickySurface::Start() {
    std::vector<engine::Transform*> unmovable;
    for (engine::Transform* rider : _attached) {
        IMovable* movable = rider != nullptr ? rider->gameObject().GetComponent<IMovable>() : nullptr;
        if (movable != nullptr) {
            _movables.push_back(movable);
        } else {
            unmovable.push_back(rider);
        }
    }
    // Only entries without a movable stay listed, null ones included; the others now live in
    // _movables.
    _attached = std::move(unmovable);
}

void StickySurface::DropDestroyedRiders() {
    std::erase_if(_movables, [](const engine::Ref<IMovable>& movable) { return !movable; });
}

}  // namespace clamber
