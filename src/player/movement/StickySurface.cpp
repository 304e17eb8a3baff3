#include "player/movement/StickySurface.h"

#include <algorithm>

#include "common/MathHelp.h"
#include "engine/core/GameObject.h"
#include "engine/data/FieldBinder.h"
#include "player/movement/StickyMovementController.h"

namespace clamber {

IMovable* StickySurface::Attach(engine::Transform& rider) {
    IMovable* movable = rider.gameObject().GetComponent<IMovable>();
    if (movable != nullptr) {
        _movables.push_back(movable);
    }
    return movable;
}

void StickySurface::Detach(engine::Transform& rider) {
    if (IMovable* movable = rider.gameObject().GetComponent<IMovable>()) {
        DetachMovable(*movable);
    }
}

void StickySurface::DetachMovable(const IMovable& movable) {
    auto found = std::find(_movables.begin(), _movables.end(), &movable);
    if (found != _movables.end()) {
        _movables.erase(found);
    }
}

void StickySurface::MoveAttached(glm::vec2 delta) {
    for (size_t i = 0; i < _movables.size(); ++i) {
        _movables[i]->SetPosition(_movables[i]->Position() + delta);
    }
}

void StickySurface::RotateAttached(float angle) {
    for (size_t i = 0; i < _movables.size(); ++i) {
        IMovable& movable = *_movables[i];
        glm::vec2 d = movable.Position() - glm::vec2(transform().position());
        glm::vec2 r = MathHelp::RotateClockWise(d, -angle);
        movable.SetPosition(movable.Position() + (r - d));
    }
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
    _attached = std::move(unmovable);
}

void StickySurface::OnDestroy() {
    // Riders that remember this surface must not reach for it once it is gone.
    for (IMovable* movable : _movables) {
        if (auto* component = dynamic_cast<engine::Component*>(movable)) {
            if (auto* controller = component->gameObject().GetComponent<StickyMovementController>()) {
                controller->ForgetStickySurface(*this);
            }
        }
    }
    _movables.clear();
}

}  // namespace clamber
