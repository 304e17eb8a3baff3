#pragma once

#include "player/states/PlayerStateBase.h"

namespace clamber {

// Sliding back down a wall it could not climb, faster after a while.
class PlayerStateSlidingDown : public PlayerState<PlayerStateSlidingDown> {
public:
    void OnEnter() override;
    void Tick(float deltaTime) override;
    void OnExit() override;

private:
    void FallOff();

    float _timeToSpeedUp = 1.5f;  // s before the slide speeds up
    float _timeToSpeedUpRemaining = 0.0f;
};

}  // namespace clamber
