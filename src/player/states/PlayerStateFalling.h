#pragma once

#include "player/states/PlayerStateBase.h"

namespace clamber {

// In the air without a jump of its own.
class PlayerStateFalling : public PlayerState<PlayerStateFalling> {
public:
    void OnEnter() override;
    void Tick(float deltaTime) override;
    void OnExit() override;
};

}  // namespace clamber
