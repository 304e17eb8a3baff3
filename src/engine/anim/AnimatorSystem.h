#pragma once

#include "engine/core/EngineSystem.h"

namespace engine {

// Poses every enabled Animator once a frame, after the updates (which set its states and parameters) and
// before the tweens and late updates (which may adjust the pose further).
class AnimatorSystem final : public EngineSystem {
public:
    void OnUpdate() override;
};

}  // namespace engine
