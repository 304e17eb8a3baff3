#pragma once

#include "player/states/PlayerStateBase.h"

namespace clamber {

// Sliding down a slope too steep to walk.
class PlayerStateSliding : public PlayerState<PlayerStateSliding> {
public:
    void OnEnter() override;
    void Tick(float deltaTime) override;
    void OnExit() override;
};

}  // namespace clamber
