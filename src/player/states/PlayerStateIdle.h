#pragma once

#include "player/states/PlayerStateBase.h"

namespace clamber {

// Standing still; a tap jumps.
class PlayerStateIdle : public PlayerState<PlayerStateIdle> {
public:
    void OnEnter() override;
    void Tick(float deltaTime) override;
};

}  // namespace clamber
