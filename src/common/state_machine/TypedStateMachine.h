#pragma once

#include "common/state_machine/ITypedStateMachine.h"

namespace clamber {

// A StateMachine whose current state is known as a TBase (the player's machine of its movement states).
template <class TBase>
class TypedStateMachine : public ITypedStateMachine<TBase> {
public:
    explicit TypedStateMachine(bool allowSameState = false) { _stateMachine.SetAllowSameState(allowSameState); }

    // nullptr before the first transition.
    TBase* GetCurrentState() const override { return _currentState; }

protected:
    void RegisterStateCore(const StateKey& key, std::shared_ptr<IStateHandler> state) override {
        _stateMachine.RegisterState(key, std::move(state));
    }
    void GoToStateCore(const StateKey& key, const SyncStateSetup& stateSetup) override {
        _stateMachine.GoToState(key, stateSetup);
        _currentState = dynamic_cast<TBase*>(_stateMachine.GetCurrentState());
    }
    IStateHandler& GetStateCore(const StateKey& key) const override { return _stateMachine.GetState(key); }

private:
    StateMachine _stateMachine;
    TBase* _currentState = nullptr;
};

}  // namespace clamber
