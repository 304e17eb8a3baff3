#pragma once

#include "engine/core/Component.h"

namespace clamber {

// Caps the game at 60 frames a second once its scene is loaded (engine::FrameRate).
class FPSSetup : public engine::Component {
public:
    static constexpr int kTargetFrameRate = 60;
    void Awake() override;
};

}  // namespace clamber
