#pragma once

#include "player/states/PlayerStateBase.h"

namespace clamber {

// The finish is reached: standing still.
class PlayerStateWin : public PlayerState<PlayerStateWin> {
public:
    void OnEnter() override;
};

}  // namespace clamber
