#pragma once

#include <glm/vec2.hpp>

#include "player/states/PlayerStateBase.h"

namespace clamber {

// Running along a floor or a gentle slope.
class PlayerStateWalking : public PlayerState<PlayerStateWalking> {
public:
    void OnEnter() override;
    void Tick(float deltaTime) override;

private:
    void LaunchOffEdge(float deltaTime);

    glm::vec2 _prevNormal{0.0f};  // ground normal of the last plain walking step
};

}  // namespace clamber
