/*
 * Keeps one shared handler for each registered type and moves between them synchronously: find,
 * set up, exit the old, enter the new. An unknown key throws before anything changes.
 */
#include "common/state_machine/StateMachine.h"

#include "engine/core/GameError.h"

namespace clamber {

void StateMachine::GoToState(const StateKey& key, const SyncStateSetup& stateSetup) {
    auto found = _stateHandlers.find(key.type);
    if (found == _stateHandlers.end()) {
        throw engine::GameError("Can't find state handler for " + *key.name);
    }
    IStateHandler& handler = *found->second;
    // The setup runs even when the request then changes nothing.
    if (stateSetup) {
        stateSetup(handler);
    }
    // Handlers are compared by address. With same-state transitions allowed, the current handler
    // is exited and entered again.
    if (!_allowSameState && &handler == _currentState) {
        return;
    }
    if (_currentState != nullptr) {
        _currentState->OnExit();
    }
    handler.OnEnter();
    // Assigned only once OnEnter has returned, so during OnEnter GetCurrentState still gives the
    // state being left, or nullptr on the first transition.
    _currentState = &handler;
}

void StateMachine::RegisterState(const StateKey& key, std::shared_ptr<IStateHandler> state) {
    if (_stateHandlers.count(key.type) != 0) {
        throw engine::GameError("Already contains handler for state " + *key.name);
    }
    _stateHandlers.emplace(key.type, std::move(state));
}

IStateHandler& StateMachine::GetState(const StateKey& key) const {
    auto found = _stateHandlers.find(key.type);
    if (found == _stateHandlers.end()) {
        throw engine::GameError("The given key '" + *key.name + "' was not present in the dictionary.");
    }
    return *found->second;
}

}  // namespace clamber
