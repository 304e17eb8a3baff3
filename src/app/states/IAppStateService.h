#pragma once

#include "common/state_machine/IAsyncStateMachine.h"

namespace clamber {

// The application's state machine: boot, menu and game.
class IAppStateService : public IAsyncStateMachine {};

}  // namespace clamber
