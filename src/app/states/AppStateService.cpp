/*
 * Wraps each full transition of the application's machine in the loading screen and keeps a list
 * of the registered states, so that they can be disposed together.
 */
#include "app/states/AppStateService.h"

#include "ui/framework/ILoadingScreenService.h"

namespace clamber {

AppStateService::AppStateService(engine::IObjectResolver& resolver,
                                 std::shared_ptr<ILoadingScreenService> loadingScreenService)
    : DiAsyncStateMachine(resolver), _loadingScreenService(std::move(loadingScreenService)) {}

void AppStateService::RegisterStateCore(const StateKey& key, std::shared_ptr<IAsyncStateHandler> state,
                                        const StateInjector& inject) {
    DiAsyncStateMachine::RegisterStateCore(key, state, inject);
    // Moved only after the base call, which still needs the pointer.
    _states.push_back(std::move(state));
}

engine::Task<> AppStateService::GoToStateCoreAsync(StateKey key, StateSetup stateSetup) {
    co_await _loadingScreenService->StartLoading();
    // The qualified name calls the base version; an unqualified call would come back to this
    // override without end.
    co_await DiAsyncStateMachine::GoToStateCoreAsync(key, std::move(stateSetup));
    co_await _loadingScreenService->StopLoading();
}

void AppStateService::Dispose() {
    for (const auto& state : _states) {
        if (auto* disposable = dynamic_cast<engine::IDisposableService*>(state.get())) {
            disposable->Dispose();
        }
    }
}

}  // namespace clamber
