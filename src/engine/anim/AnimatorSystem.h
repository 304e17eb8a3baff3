#pragma once

#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

// Poses every enabled Animator once a frame, after the updates (which set its states and parameters) and
// before the tweens and late updates (which may adjust the pose further).
class Animator;

class AnimatorSystem final : public EngineSystem {
public:
    void OnUpdate() override;

private:
    std::vector<Animator*> _posing;  // this frame's animators; kept so a frame allocates nothing
};

}  // namespace engine
