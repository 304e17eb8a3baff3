#pragma once

#include "player/states/PlayerStateBase.h"

namespace clamber {

// Running up, along or under a surface; standing still on it for too long slides the character down.
class PlayerStateClimbing : public PlayerState<PlayerStateClimbing> {
public:
    void OnEnter() override;
    void Tick(float deltaTime) override;
    void OnExit() override;

private:
    float _slideDownTime = 1.0f;  // s a climber may stand still before sliding down
    float _slideDownTimRemaining = 0.0f;
};

}  // namespace clamber
