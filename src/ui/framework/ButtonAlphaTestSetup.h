#pragma once

#include "engine/core/Component.h"

namespace clamber {

// Keeps the transparent parts of a button's picture from taking touches.
class ButtonAlphaTestSetup : public engine::Component {
public:
    static constexpr float kAlphaThreshold = 0.1f;
    void Awake() override;
};

}  // namespace clamber
