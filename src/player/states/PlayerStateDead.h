#pragma once

#include "player/states/PlayerStateBase.h"

namespace clamber {

// Dead: frozen while the death plays.
class PlayerStateDead : public PlayerState<PlayerStateDead> {
public:
    void OnEnter() override;
    void OnExit() override;
};

}  // namespace clamber
