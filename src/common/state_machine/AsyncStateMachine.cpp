#include "common/state_machine/AsyncStateMachine.h"

#include "engine/core/GameError.h"
#include "engine/core/Log.h"

namespace clamber {

void AsyncStateMachine::RegisterStateCore(const StateKey& key, std::shared_ptr<IAsyncStateHandler> state,
                                          const StateInjector&) {
    if (_stateHandlers.count(key.type) != 0) {
        throw engine::GameError("Already contains handler for state " + *key.name);
    }
    _stateHandlers.emplace(key.type, std::move(state));
}

engine::Task<> AsyncStateMachine::GoToStateCoreAsync(StateKey key, StateSetup stateSetup) {
    engine::Log::Info("Go to {}", *key.name);
    if (_inTranzition) {
        // During a transition the current state is still the one being left; during the first one there is
        // none, so the message names the state being entered instead.
        std::string busyWith = *_enteringState;
        if (_currentState != nullptr) {
            const IAsyncStateHandler& leaving = *_currentState;
            busyWith = engine::PlainTypeName(typeid(leaving));
        }
        throw engine::GameError("Can't go to state " + *key.name +
                                " because state machine is currently in tranzition to state " + busyWith);
    }
    co_await GoToStateUnsafeAsync(key, std::move(stateSetup));
}

engine::Task<bool> AsyncStateMachine::TryGoToStateCoreAsync(StateKey key, StateSetup stateSetup) {
    if (_inTranzition) {
        co_return false;
    }
    co_await GoToStateUnsafeAsync(key, std::move(stateSetup));
    co_return true;
}

engine::Task<> AsyncStateMachine::GoToStateUnsafeAsync(StateKey key, StateSetup stateSetup) {
    _inTranzition = true;
    _enteringState = key.name;
    std::shared_ptr<IAsyncStateHandler> target;
    try {
        auto found = _stateHandlers.find(key.type);
        if (found == _stateHandlers.end()) {
            throw engine::GameError("Can't find state handler for " + *key.name);
        }
        target = found->second;
        if (stateSetup) {
            stateSetup(*target);
        }
        if (_currentState != nullptr) {
            co_await _currentState->OnExitAsync();
        }
        co_await target->OnEnterAsync();
    } catch (...) {
        // A failed transition leaves the old state current and the machine ready for the next request.
        _inTranzition = false;
        throw;
    }
    _currentState = target;
    _inTranzition = false;
    co_await target->OnPostEnterAsync();
}

}  // namespace clamber
