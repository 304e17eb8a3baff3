#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/anim/Sequence.h"
#include "engine/core/Component.h"
#include "engine/tasks/Task.h"

namespace clamber {

// Pops an object in: from nothing past its full size, then settles at 1, on unscaled time.
class ScalingSpawnAnimation : public engine::Component {
public:
    void Bind(engine::FieldBinder& binder) override;
    void OnDestroy() override;

    engine::Task<> PlayAnimation();

private:
    // Seconds, for each of the two steps.
    float _duration = 0.2f;
    glm::vec3 _maxSize{1.2f};
    std::shared_ptr<engine::Sequence> _animation;
};

}  // namespace clamber
