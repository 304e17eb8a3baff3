#pragma once

#include "player/states/PlayerStateBase.h"

namespace clamber {

// Standing still; a tap starts the run again.
class PlayerStateIdleBeforeWalk : public PlayerState<PlayerStateIdleBeforeWalk> {
public:
    void OnEnter() override;
    void Tick(float deltaTime) override;
};

}  // namespace clamber
