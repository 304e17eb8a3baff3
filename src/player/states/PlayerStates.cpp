/*
 * Builds the player's states and registers them by type with one state machine. All of them share
 * the same movement, graphics, parameters and controls, which they reach through pointers, so
 * these and the machine must outlive the states.
 */
#include "player/states/PlayerStates.h"

#include <memory>

#include "player/states/PlayerStateClimbing.h"
#include "player/states/PlayerStateDead.h"
#include "player/states/PlayerStateFalling.h"
#include "player/states/PlayerStateIdle.h"
#include "player/states/PlayerStateIdleBeforeWalk.h"
#include "player/states/PlayerStateIdleClimbing.h"
#include "player/states/PlayerStateJumping.h"
#include "player/states/PlayerStateOnMovingPlatform.h"
#include "player/states/PlayerStateSliding.h"
#include "player/states/PlayerStateSlidingDown.h"
#include "player/states/PlayerStateWaitingForStart.h"
#include "player/states/PlayerStateWalking.h"
#include "player/states/PlayerStateWin.h"

namespace clamber {

void RegisterPlayerStates(ITypedStateMachine<IPlayerState>& stateMachine, IPlayerMovement& movement,
                          IPlayerGraphics& graphics, IPlayerActiveParameters& playerParameters,
                          IPlayerControls& controls) {
    // The template parameter keeps the concrete type, so RegisterState receives a pointer to the
    // state's own class and not to a common base.
    auto add = [&]<class TState>(std::shared_ptr<TState> state) {
        // Construct must come before RegisterState, because the move leaves `state` empty.
        state->Construct(movement, graphics, stateMachine, playerParameters, controls);
        stateMachine.RegisterState(std::move(state));
    };
    // A state that others reach through GoTo or GetState has to be added here;
    // PlayerStateOnMovingPlatform, for one, looks up PlayerStateJumping by type.
    add(std::make_shared<PlayerStateIdle>());
    add(std::make_shared<PlayerStateClimbing>());
    add(std::make_shared<PlayerStateJumping>());
    add(std::make_shared<PlayerStateFalling>());
    add(std::make_shared<PlayerStateWaitingForStart>());
    add(std::make_shared<PlayerStateDead>());
    add(std::make_shared<PlayerStateSliding>());
    add(std::make_shared<PlayerStateWalking>());
    add(std::make_shared<PlayerStateOnMovingPlatform>());
    add(std::make_shared<PlayerStateWin>());
    add(std::make_shared<PlayerStateSlidingDown>());
    add(std::make_shared<PlayerStateIdleBeforeWalk>());
    add(std::make_shared<PlayerStateIdleClimbing>());
}

}  // namespace clamber
