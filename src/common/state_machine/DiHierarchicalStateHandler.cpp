#include "common/state_machine/DiHierarchicalStateHandler.h"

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
    co_await _stateMachine->GoToStateAsync<EmptyState>();
    co_await ExitStateAsync(*_stateMachine);
}

}  // namespace clamber
