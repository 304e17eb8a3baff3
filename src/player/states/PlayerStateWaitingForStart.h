#pragma once

#include "player/states/PlayerStateBase.h"

namespace clamber {

// Standing still until the run starts.
class PlayerStateWaitingForStart : public PlayerState<PlayerStateWaitingForStart> {
public:
    void OnEnter() override;
};

}  // namespace clamber
