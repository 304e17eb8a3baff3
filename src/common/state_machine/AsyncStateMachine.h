#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "common/state_machine/IAsyncStateMachine.h"

namespace clamber {

// Runs one transition at a time: stateSetup, the old state's OnExitAsync, the new one's OnEnterAsync, and
// then, with the new state current and the machine idle, its OnPostEnterAsync. A request made while a
// transition runs is refused (GoToStateAsync fails, TryGoToStateAsync yields false).
class AsyncStateMachine : public virtual IAsyncStateMachine {
public:
    void RegisterStateCore(const StateKey& key, std::shared_ptr<IAsyncStateHandler> state,
                           const StateInjector& inject) override;
    engine::Task<> GoToStateCoreAsync(StateKey key, StateSetup stateSetup) override;
    engine::Task<bool> TryGoToStateCoreAsync(StateKey key, StateSetup stateSetup) final;

    IAsyncStateHandler* currentState() const { return _currentState.get(); }
    bool inTransition() const { return _inTranzition; }

private:
    engine::Task<> GoToStateUnsafeAsync(StateKey key, StateSetup stateSetup);

    std::unordered_map<std::type_index, std::shared_ptr<IAsyncStateHandler>> _stateHandlers;
    std::shared_ptr<IAsyncStateHandler> _currentState;
    bool _inTranzition = false;
    // The state the running transition enters: named when the very first transition is interrupted.
    const std::string* _enteringState = nullptr;
};

}  // namespace clamber
