#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "common/IMovable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace clamber {

// A surface that carries what rides on it: moving and rotating surfaces move their riders through it. A rider
// registered twice is moved twice until it leaves twice; a rider that is destroyed is dropped.
class StickySurface : public engine::Component {
public:
    // Registers the transform's object's movable (its first IMovable component), if it has one; returns it.
    IMovable* Attach(engine::Transform& rider);
    // Forgets the first registration of the transform's object's movable.
    void Detach(engine::Transform& rider);
    void MoveAttached(glm::vec2 delta);
    // Turns every rider counter-clockwise by `angle` degrees about the surface's current position.
    void RotateAttached(float angle);

    // The riders still alive, once per registration.
    std::vector<IMovable*> Movables() const;
    const std::vector<engine::Transform*>& AttachedTransforms() const { return _attached; }
    void SetAttachedTransforms(std::vector<engine::Transform*> value) { _attached = std::move(value); }

    void Bind(engine::FieldBinder& binder) override;
    void Start() override;

private:
    void DropDestroyedRiders();

    std::vector<engine::Transform*> _attached;
    std::vector<engine::Ref<IMovable>> _movables;
};

}  // namespace clamber
