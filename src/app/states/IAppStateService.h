#pragma once

#include "common/state_machine/IAsyncStateMachine.h"

namespace clamber {

// The application's state machine: boot, menu and game. The machine interface is a virtual base, so that
// AppStateService can be this and a DiAsyncStateMachine at once.
class IAppStateService : public virtual IAsyncStateMachine {};

}  // namespace clamber
