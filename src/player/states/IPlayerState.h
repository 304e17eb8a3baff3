#pragma once

#include "common/state_machine/IStateHandler.h"
#include "common/state_machine/ITypedStateMachine.h"

namespace clamber {

class IPlayerMovement;
class IPlayerGraphics;
class IPlayerActiveParameters;
class IPlayerControls;

// One of the player's movement states: decides once per physics step what the character does next.
class IPlayerState : public IStateHandler {
public:
    virtual void Construct(IPlayerMovement& movement, IPlayerGraphics& graphics,
                           ITypedStateMachine<IPlayerState>& stateMachine, IPlayerActiveParameters& playerParameters,
                           IPlayerControls& controls) = 0;
    virtual void Tick(float deltaTime) = 0;
};

}  // namespace clamber
