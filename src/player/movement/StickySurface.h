#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "common/IMovable.h"
#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace clamber {

// A surface that carries what rides on it: moving and rotating surfaces move their riders through it. A rider
// registered twice is moved twice until it leaves twice.
class StickySurface : public engine::Component {
public:
    // Registers the transform's object's movable (its first IMovable component), if it has one; returns it.
    IMovable* Attach(engine::Transform& rider);
    // Forgets the first registration of the transform's object's movable.
    void Detach(engine::Transform& rider);
    // Forgets the first registration of this movable (for a rider going away, whose object no longer
    // answers for its components).
    void DetachMovable(const IMovable& movable);
    void MoveAttached(glm::vec2 delta);
    // Turns every rider counter-clockwise by `angle` degrees about the surface's current position.
    void RotateAttached(float angle);

    const std::vector<IMovable*>& Movables() const { return _movables; }
    const std::vector<engine::Transform*>& AttachedTransforms() const { return _attached; }
    void SetAttachedTransforms(std::vector<engine::Transform*> value) { _attached = std::move(value); }

    void Bind(engine::FieldBinder& binder) override;
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<engine::Transform*> _attached;
    std::vector<IMovable*> _movables;
};

}  // namespace clamber
