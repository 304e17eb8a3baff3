#pragma once

#include "player/states/PlayerStateBase.h"

namespace clamber {

// Holding on to a climbed surface without moving.
class PlayerStateIdleClimbing : public PlayerState<PlayerStateIdleClimbing> {
public:
    void OnEnter() override;
    void Tick(float deltaTime) override;
    void OnExit() override;
};

}  // namespace clamber
