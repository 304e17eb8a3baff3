#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "common/state_machine/IStateHandler.h"
#include "common/state_machine/StateKey.h"

namespace clamber {

using SyncStateSetup = std::function<void(IStateHandler&)>;

// A synchronous machine of states keyed by type. Requesting the current state again does nothing but run the
// setup, unless same-state transitions are allowed.
class StateMachine {
public:
    void SetAllowSameState(bool value) { _allowSameState = value; }

    template <class T>
    void GoToState(const std::function<void(T&)>& stateSetup = {}) {
        GoToState(StateKey::Of<T>(), stateSetup ? SyncStateSetup([&](IStateHandler& handler) {
            stateSetup(static_cast<T&>(handler));
        })
                                                : SyncStateSetup());
    }
    template <class T>
    void RegisterState(std::shared_ptr<T> state) {
        static_assert(std::is_base_of_v<IStateHandler, T>);
        RegisterState(StateKey::Of<T>(), std::move(state));
    }
    // Throws when nothing is registered under T.
    template <class T>
    T& GetState() const {
        return static_cast<T&>(GetState(StateKey::Of<T>()));
    }
    // The handler last entered; nullptr before the first transition.
    IStateHandler* GetCurrentState() const { return _currentState; }

    void GoToState(const StateKey& key, const SyncStateSetup& stateSetup);
    void RegisterState(const StateKey& key, std::shared_ptr<IStateHandler> state);
    IStateHandler& GetState(const StateKey& key) const;

private:
    bool _allowSameState = false;
    std::unordered_map<std::type_index, std::shared_ptr<IStateHandler>> _stateHandlers;
    IStateHandler* _currentState = nullptr;
};

}  // namespace clamber
