#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {
class Transform;
class Tween;
}  // namespace engine

namespace clamber {

// The common part of the endless moves (CycleMovement, ArrowAnimation): a move of a target to a point,
// restarted from the beginning every loop, that ends with the component.
class RepeatingMove : public engine::Component {
public:
    void OnDestroy() override;

protected:
    // In the parent's frame when `local`, else in the world.
    void StartLoop(engine::Transform& target, glm::vec3 to, float duration, bool local);

private:
    std::shared_ptr<engine::Tween> _tween;
};

}  // namespace clamber
