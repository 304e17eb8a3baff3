#include "common/state_machine/DiHierarchicalStateHandler.h"

#include "engine/tasks/Scheduler.h"

namespace clamber {

DiHierarchicalStateHandler::DiHierarchicalStateHandler(engine::IObjectResolver& resolver)
    : _stateMachine(std::make_unique<DiAsyncStateMachine>(resolver)) {
    _stateMachine->RegisterState(std::make_shared<EmptyState>());
}

engine::Task<> DiHierarchicalStateHandler::OnEnterAsync() {
    co_await GoToInitialStateAsync(*_stateMachine);
    _active = true;
}

engine::Task<> DiHierarchicalStateHandler::OnExitAsync() {
    _active = false;
    // A request to leave can come while an inner transition runs (a button pressed while its screen is still
    // showing): the inner machine would refuse to move, so the leaving waits for that transition to end.
    if (_stateMachine->inTransition()) {
        co_await engine::WaitUntil([this] { return !_stateMachine->inTransition(); });
    }
    co_await _stateMachine->GoToStateAsync<EmptyState>();
    co_await ExitStateAsync(*_stateMachine);
}

}  // namespace clamber
