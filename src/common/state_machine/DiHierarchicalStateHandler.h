#pragma once

#include <memory>
#include <utility>

#include "common/state_machine/DiAsyncStateMachine.h"
#include "common/state_machine/EmptyState.h"

namespace clamber {

// A state that holds a whole inner machine. Entering it moves the inner machine from EmptyState to the
// subclass's first state; leaving it first returns the inner machine to EmptyState (so the inner state
// closes what it opened), then lets the subclass clean up. Leaving while an inner transition runs waits for
// that transition to end first.
//
// Make one with Create<T>(resolver, …): the inner machine's states are registered right after construction,
// before the container injects the handler itself, so RegisterStates may only create and register states.
class DiHierarchicalStateHandler : public IAsyncStateHandler {
public:
    template <class T, class... Args>
    static std::shared_ptr<T> Create(engine::IObjectResolver& resolver, Args&&... args) {
        auto handler = std::make_shared<T>(resolver, std::forward<Args>(args)...);
        DiHierarchicalStateHandler& base = *handler;
        base.RegisterStates(*base._stateMachine);
        return handler;
    }

    engine::Task<> OnEnterAsync() final;
    engine::Task<> OnExitAsync() final;
    engine::Task<> OnPostEnterAsync() final { co_return; }

    IAsyncStateMachine& InnerStateMachine() const { return *_stateMachine; }

protected:
    explicit DiHierarchicalStateHandler(engine::IObjectResolver& resolver);

    bool NowActive() const { return _active; }

    virtual void RegisterStates(IAsyncStateMachine& stateMachine) = 0;
    virtual engine::Task<> GoToInitialStateAsync(IAsyncStateMachine& stateMachine) = 0;
    virtual engine::Task<> ExitStateAsync(IAsyncStateMachine& stateMachine) = 0;

private:
    std::unique_ptr<DiAsyncStateMachine> _stateMachine;
    bool _active = false;
};

}  // namespace clamber
