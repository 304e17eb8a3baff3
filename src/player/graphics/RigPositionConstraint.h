#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace clamber {

// A weighted pull of one rig part towards a target: after the animator has posed the rig, the part sits at its
// own rest position plus `_weight` times the target's local offset. The part is a holder the animator never
// poses itself, so the animated pose below it and the pull add up.
class RigPositionConstraint : public engine::Component {
public:
    void Bind(engine::FieldBinder& binder) override;
    void Awake() override;
    void LateUpdate() override;

    float weight() const { return _weight; }
    // Kept within 0…1.
    void SetWeight(float value);
    engine::Transform* constrainedObject() const { return _constrainedObject; }
    engine::Transform* target() const { return _target; }

private:
    engine::Transform* _constrainedObject = nullptr;
    engine::Transform* _target = nullptr;
    float _weight = 0;

    glm::vec3 _rest{0.0f};
};

}  // namespace clamber
