#pragma once

#include "player/states/IPlayerState.h"

namespace clamber {

// Creates the thirteen player states, gives each the parts it steers and registers it with `stateMachine`.
void RegisterPlayerStates(ITypedStateMachine<IPlayerState>& stateMachine, IPlayerMovement& movement,
                          IPlayerGraphics& graphics, IPlayerActiveParameters& playerParameters,
                          IPlayerControls& controls);

}  // namespace clamber
