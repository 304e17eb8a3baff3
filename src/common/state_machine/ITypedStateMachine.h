/*
 * Turns typed calls into calls keyed by StateKey, so a machine implements its virtual methods
 * without knowing the state types. RegisterState stores a handler under TState; GoToState and
 * GetState look it up by that same type and cast it back.
 */
#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "common/state_machine/StateMachine.h"

namespace clamber {

// A synchronous machine whose states all derive from TBase. The typed operations are what callers use;
// machines implement the virtual ones.
template <class TBase>
class ITypedStateMachine {
public:
    virtual ~ITypedStateMachine() = default;

    template <class TState>
    void RegisterState(std::shared_ptr<TState> state) {
        static_assert(std::is_base_of_v<TBase, TState>);
        // Registering under the static type is what makes the casts below valid: whatever is found
        // under TState's key was passed in as a TState.
        RegisterStateCore(StateKey::Of<TState>(), std::move(state));
    }
    template <class TState>
    void GoToState(const std::function<void(TState&)>& stateSetup = {}) {
        // The wrapper holds the caller's set-up by reference, so GoToStateCore must run it before
        // returning and must not store it.
        GoToStateCore(StateKey::Of<TState>(), stateSetup ? SyncStateSetup([&](IStateHandler& handler) {
            stateSetup(static_cast<TState&>(handler));
        })
                                                         : SyncStateSetup());
    }
    template <class TState>
    TState& GetState() const {
        return static_cast<TState&>(GetStateCore(StateKey::Of<TState>()));
    }
    virtual TBase* GetCurrentState() const = 0;

protected:
    virtual void RegisterStateCore(const StateKey& key, std::shared_ptr<IStateHandler> state) = 0;
    virtual void GoToStateCore(const StateKey& key, const SyncStateSetup& stateSetup) = 0;
    virtual IStateHandler& GetStateCore(const StateKey& key) const = 0;
};

}  // namespace clamber
